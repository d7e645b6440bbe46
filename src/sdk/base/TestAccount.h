#pragma once

namespace game {

// The made-up account the test implementations log in with.
struct TestAccount {
  static constexpr const char* kId = "T3stUser01";
  static constexpr const char* kToken = "testtokn";
};

}  // namespace game
