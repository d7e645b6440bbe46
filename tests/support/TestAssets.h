#pragma once
#include <filesystem>
#include <string_view>

#include "support/TempDir.h"

namespace testing_support {

// Points the assets folder at a fresh temporary folder while it lives, so a test writes exactly
// the assets it needs.
class TestAssets {
 public:
  TestAssets();
  ~TestAssets();
  TestAssets(const TestAssets&) = delete;
  TestAssets& operator=(const TestAssets&) = delete;

  void Write(std::string_view relativePath, std::string_view text) const;
  void Remove(std::string_view relativePath) const;

 private:
  TempDir folder_;
  std::filesystem::path previousRoot_;
};

}  // namespace testing_support
