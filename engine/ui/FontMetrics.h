#pragma once
#include <string>
#include <string_view>

namespace engine {

// Text measurement through SDL2_ttf, the only place that talks to it. Fonts open lazily, once
// per file and pixel size. A font that cannot be opened is reported once and measured by an
// estimate (0.55 of the size per character), so layouts still come out readable.
class FontMetrics {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static float Width(const std::string& fontFile, int pixelSize, std::string_view utf8);
  static float LineHeight(const std::string& fontFile, int pixelSize);
};

}  // namespace engine
