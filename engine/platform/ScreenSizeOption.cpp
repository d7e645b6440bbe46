/*
 * Splits the text at its first 'x' and accepts it only when both sides are whole numbers from 1 to
 * kLargest.
 */
#include "engine/platform/ScreenSizeOption.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr int kLargest = 16384;

std::optional<int> Positive(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that is not part of the number, so requiring the end
  // refuses "960px", and also "540x960x2", whose second part is "960x2". A number too large for
  // int arrives as an error.
  if (text.empty() || error != std::errc() || stop != end || value <= 0 || value > kLargest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ScreenSizeOption> ScreenSizeOption::Parse(std::string_view text) {
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  const std::optional<int> width = Positive(text.substr(0, cross));
  const std::optional<int> height = Positive(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSizeOption{*width, *height};
}

std::string ScreenSizeOption::Error(std::string_view text) {
  return fmt::format("--screen wants WIDTHxHEIGHT in positive whole pixels (at most {}), such as 540x960; got '{}'",
                     kLargest, text);
}

}  // namespace engine
