#pragma once
#include <string>

namespace game {

class StringUtility {
 public:
  // length random lower-case letters from a fresh clock-seeded generator, on purpose outside the
  // game's seeded one: these are for identifiers, which must differ between replays.
  // Throws std::invalid_argument for a negative length.
  static std::string GenerateRandomString(int length);
};

}  // namespace game
