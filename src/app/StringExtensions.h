#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringExtensions {
 public:
  static bool IsNullOrEmpty(const char* self) { return self == nullptr || *self == '\0'; }
  static bool IsNullOrEmpty(std::string_view self) { return self.empty(); }

  // The pieces between occurrences of separator, empty pieces kept; an empty separator splits
  // nothing.
  static std::vector<std::string> Split(std::string_view self, std::string_view separator);
  static bool AnyEqual(std::string_view self, const std::vector<std::string>& targets);
  // False when self is shorter than format.
  static bool ContainsFormatInFront(std::string_view self, std::string_view format);
  // Occurrences of every string, each counted left to right without overlap; an empty string
  // counts as none.
  static int CountOf(std::string_view self, const std::vector<std::string>& strArray);

  // Rich-text wrappers of the UI labels.
  static std::string Coloring(std::string_view str, std::string_view color);
  static std::string Red(std::string_view str) { return Coloring(str, "red"); }
  static std::string Green(std::string_view str) { return Coloring(str, "green"); }
  static std::string Blue(std::string_view str) { return Coloring(str, "blue"); }
  static std::string Resize(std::string_view str, int size);
  static std::string Medium(std::string_view str) { return Resize(str, 11); }
  static std::string Small(std::string_view str) { return Resize(str, 9); }
  static std::string Large(std::string_view str) { return Resize(str, 16); }
  static std::string Bold(std::string_view str);
  static std::string Italic(std::string_view str);
};

}  // namespace game
