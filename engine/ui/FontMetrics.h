#pragma once
#include <string_view>

namespace engine {

// Text measurement through SDL2_ttf, the only place that talks to it. Fonts open lazily, once
// per file and pixel size. A font that cannot be opened is reported once and measured by an
// estimate (0.55 of the size per character), so layouts still come out readable. Measuring with
// an open font allocates nothing of ours.
class FontMetrics {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  static float Width(std::string_view fontFile, int pixelSize, std::string_view utf8);
  static float LineHeight(std::string_view fontFile, int pixelSize);
};

}  // namespace engine
