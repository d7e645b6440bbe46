#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The --screen WxH setting.
struct ScreenSizeOption {
  int width = 0;
  int height = 0;

  // Null unless the text is two positive integers joined by 'x', such as "540x960".
  static std::optional<ScreenSizeOption> Parse(std::string_view text);
  // The one-line error for a text Parse refused.
  static std::string Error(std::string_view text);
};

}  // namespace engine
