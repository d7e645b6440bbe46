/*
 * Splits, compares and counts text and wraps it in rich-text tags, reading its inputs as views and
 * returning new values.
 */
#include "app/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::vector<std::string> StringExtensions::Split(std::string_view self, std::string_view separator) {
  // An empty separator matches without moving start forward, so the loop below would never end.
  if (separator.empty()) return {std::string(self)};
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = self.find(separator); at != std::string_view::npos; at = self.find(separator, start)) {
    pieces.emplace_back(self.substr(start, at - start));
    start = at + separator.size();
  }
  // The rest after the last separator, even when empty: "a,b," split at "," gives "a", "b" and "".
  // An empty self gives one empty piece.
  pieces.emplace_back(self.substr(start));
  return pieces;
}

bool StringExtensions::AnyEqual(std::string_view self, const std::vector<std::string>& targets) {
  return std::any_of(targets.begin(), targets.end(), [self](const std::string& target) { return target == self; });
}

bool StringExtensions::ContainsFormatInFront(std::string_view self, std::string_view format) {
  return self.starts_with(format);
}

int StringExtensions::CountOf(std::string_view self, const std::vector<std::string>& strArray) {
  int count = 0;
  for (const std::string& target : strArray) {
    if (target.empty()) continue;
    // The search resumes past the whole match, so "aa" counts twice in "aaaa", not three times. A
    // target listed twice is counted twice.
    for (std::size_t at = self.find(target); at != std::string_view::npos; at = self.find(target, at + target.size())) {
      ++count;
    }
  }
  return count;
}

std::string StringExtensions::Coloring(std::string_view str, std::string_view color) {
  return fmt::format("<color={0}>{1}</color>", color, str);
}

std::string StringExtensions::Resize(std::string_view str, int size) {
  return fmt::format("<size={0}>{1}</size>", size, str);
}

std::string StringExtensions::Bold(std::string_view str) { return fmt::format("<b>{0}</b>", str); }
std::string StringExtensions::Italic(std::string_view str) { return fmt::format("<i>{0}</i>", str); }

}  // namespace game
