/*
 * Checks the glyph atlas through the alpha values in its own pixels, through a mesh built from it
 * and through widths summed from the font pages. Lookups go code point by code point, as
 * Utf8::ForEach reads them, and a log capture started after the atlas is fetched counts what those
 * lookups report. The width test works on font pages instead, which have to be prepared for a size
 * and text before glyphs are found in them.
 */
#include "engine/render/GlyphAtlas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Utf8.h"
#include "engine/render/FontPages.h"
#include "engine/render/TextMeshBuilder.h"
#include "engine/ui/FontMetrics.h"

namespace {

using engine::GlyphAtlas;

// Pixels of the glyph's cell in the atlas that are mostly covered.
int InkedPixels(const GlyphAtlas& atlas, const engine::Glyph& glyph) {
  const engine::Image& image = atlas.Atlas()->Pixels();
  // Texture coordinates run from 0 to 1, so scaling by the image size gives pixel edges. Right and
  // bottom are exclusive, which keeps a neighbouring cell out of the count.
  const int left = static_cast<int>(glyph.uvMin.x * image.width);
  const int right = static_cast<int>(glyph.uvMax.x * image.width);
  const int top = static_cast<int>(glyph.uvMin.y * image.height);
  const int bottom = static_cast<int>(glyph.uvMax.y * image.height);
  int inked = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) inked += image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] > 128;
  }
  return inked;
}

TEST(GlyphAtlasTest, SymbolsKanaAndTheGameIdeographsHaveGlyphsOfTheirOwn) {
  const auto atlas = GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  engine::LogCapture log;
  for (const char* text : {"\u2212", "\u00D7", "\u30AD\u30E3\u30F3\u30BB\u30EB", "\u52D5\u753B", "\u786E\u5B9A", "\uFF01\u3002"}) {
    engine::Utf8::ForEach(text, [&](char32_t c) {
      EXPECT_TRUE(atlas->Has(c)) << std::hex << static_cast<unsigned>(c);
      EXPECT_GT(InkedPixels(*atlas, atlas->Find(c)), 20) << std::hex << static_cast<unsigned>(c);
    });
  }
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST(GlyphAtlasTest, CharacterWithoutAGlyphIsABoxWarnedOnce) {
  const auto atlas = GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  constexpr char32_t kUnbaked = U'\U0010FFFD';
  engine::LogCapture log;
  // The reference is kept across the second lookup and read afterwards, so the test relies on Find
  // leaving earlier results in place.
  const engine::Glyph& box = atlas->Find(kUnbaked);
  atlas->Find(kUnbaked);
  EXPECT_FALSE(atlas->Has(kUnbaked));
  EXPECT_GT(box.width, 0.3f);
  EXPECT_GT(InkedPixels(*atlas, box), 20) << "the box is drawn, not left blank";
  EXPECT_EQ(log.Count("no glyph for U+10FFFD"), 1);
}

TEST(GlyphAtlasTest, MalformedTextBuildsOneQuadPerCharacterRead) {
  const auto atlas = GlyphAtlas::Default();
  ASSERT_NE(atlas, nullptr);
  const std::string cut = "OK\xE3\x82";  // cut off in the middle of a kana
  // The string holds O, K and two stray bytes, each of which reads as one character: 4 quads of 2
  // triangles make 8.
  const auto mesh = engine::TextMeshBuilder::Build(*atlas, std::string_view(cut.data(), cut.size()), 1.0f);
  EXPECT_EQ(mesh->TriangleCount(), 2 * 4);
}

// Labels are laid out by the measured width and drawn from the glyph pages; a gap between the
// two would squeeze or stretch Japanese text.
TEST(GlyphAtlasTest, MeasuredWidthIsTheDrawnWidth) {
  engine::FontPages pages(engine::FontMetrics::kDefaultFont);
  constexpr int kSize = 32;
  for (const char* text : {"\u30AD\u30E3\u30F3\u30BB\u30EB", "\u2212 120", "\u786E\u5B9A!"}) {
    ASSERT_TRUE(pages.Prepare(kSize, text));
    float drawn = 0.0f;
    engine::Utf8::ForEach(text, [&](char32_t c) { drawn += pages.Find(kSize, c).pixels.x; });
    // The tolerance grows with the text: a line drawn 100 pixels wide may be measured up to 4
    // pixels off.
    EXPECT_NEAR(engine::FontMetrics::Width(engine::FontMetrics::kDefaultFont, kSize, text), drawn, drawn * 0.04f) << text;
  }
}

}  // namespace
