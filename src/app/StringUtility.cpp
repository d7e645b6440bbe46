/*
 * Builds a string of lower-case letters, each drawn with equal chance.
 */
#include "app/StringUtility.h"

#include <chrono>
#include <random>
#include <stdexcept>

namespace game {

std::string StringUtility::GenerateRandomString(int length) {
  // Checked before the cast below, which would turn a negative length into a huge size.
  if (length < 0) throw std::invalid_argument("a random string cannot have a negative length");
  static constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyz";
  std::mt19937_64 generator(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Both bounds are inclusive, hence 0 to 25 for 26 letters.
  std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
  std::string text(static_cast<std::size_t>(length), ' ');
  for (char& letter : text) letter = Letters[pick(generator)];
  return text;
}

}  // namespace game
