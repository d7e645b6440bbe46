#pragma once
#include <string_view>

namespace engine {

// Text measurement through SDL2_ttf. Fonts open lazily, once per file and pixel size. Text is
// measured as GlyphAtlas draws it: each character of GlyphSet in the font's own glyph, else in
// the fallback font's, else as a box BoxAdvance wide. A font that cannot be opened is reported
// once and measured by an estimate (0.55 of the size per character), so layouts still come out
// readable. Measuring with an open font allocates nothing of ours.
class FontMetrics {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // Japanese and Chinese: Debian's fonts-droid-fallback, 7 MB installed against fonts-noto-cjk's 91 MB.
  static constexpr const char* kFallbackFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

  static int BoxAdvance(int pixelSize);

  static float Width(std::string_view fontFile, int pixelSize, std::string_view utf8);
  static float LineHeight(std::string_view fontFile, int pixelSize);
};

}  // namespace engine
