#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace game {

class StringBuilderExtension {
 public:
  // Appends each item's text with separator between items. Neither argument can be null in C++,
  // so the "null does nothing" case cannot arise.
  template <typename T>
  static void AppendJoin(std::string& str, std::string_view separator, const std::vector<T>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (i > 0) str += separator;
      str += fmt::format("{}", values[i]);
    }
  }
};

}  // namespace game
