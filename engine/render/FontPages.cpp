/*
 * Keeps one baked glyph page per pixel size and stacks the pages top to bottom into a single
 * texture. Prepare decides whether a page must be baked, Bake replaces it and lays out the stack
 * again, and Texture copies the pixels only when that layout has changed. Several bakes in a row
 * therefore cost one copy. Prepare must come before Find for a size, and Find's coordinates belong
 * to the layout of that moment.
 */
#include "engine/render/FontPages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Utf8.h"
#include "engine/ui/GlyphSet.h"

namespace engine {
namespace {

const std::vector<char32_t>& Ascii() {
  static const std::vector<char32_t> printable = [] {
    std::vector<char32_t> characters;
    for (char32_t character = ' '; character <= '~'; ++character) characters.push_back(character);
    return characters;
  }();
  return printable;
}

// Binary search needs sorted input: Ascii is filled in ascending order and With sorts its result.
bool Baked(const std::vector<char32_t>& baked, char32_t character) {
  return std::binary_search(baked.begin(), baked.end(), character);
}

// Characters outside GlyphSet do not count. With never adds them, so counting them would bake the
// page again on every Prepare.
bool Brings(const std::vector<char32_t>& baked, std::string_view text) {
  bool brings = false;
  Utf8::ForEach(text, [&](char32_t c) { brings = brings || (!Baked(baked, c) && GlyphSet::Contains(c)); });
  return brings;
}

// The baked characters with those of the text that are in GlyphSet, sorted, each once.
std::vector<char32_t> With(const std::vector<char32_t>& baked, std::string_view text) {
  std::vector<char32_t> characters = baked;
  Utf8::ForEach(text, [&](char32_t c) {
    if (GlyphSet::Contains(c)) characters.push_back(c);
  });
  std::sort(characters.begin(), characters.end());
  characters.erase(std::unique(characters.begin(), characters.end()), characters.end());
  return characters;
}

}  // namespace

int FontPages::BakedSize(float pixelSize) {
  // Rounded, then kept in range: 0.3 becomes 1 and 200 becomes 160.
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestBaked);
}

bool FontPages::Prepare(int bakedSize, std::string_view text) {
  if (unusable_) return false;
  const auto found = pages_.find(bakedSize);
  if (found == pages_.end()) return Bake(bakedSize, With(Ascii(), text));
  if (!Brings(found->second.characters, text)) return true;
  return Bake(bakedSize, With(found->second.characters, text));
}

bool FontPages::Bake(int bakedSize, std::vector<char32_t> characters) {
  std::shared_ptr<const GlyphAtlas> atlas = GlyphAtlas::Load(fontPath_, bakedSize, characters);
  if (!atlas) {
    unusable_ = true;  // the file itself is the problem: every size would fail the same way
    return false;
  }
  pages_[bakedSize] = Page{std::move(atlas), std::move(characters)};
  width_ = 0;
  height_ = 0;
  // Every page is placed again, since the map is ordered by size and a new small size pushes the
  // larger ones down. Pages 100 and 60 rows high get tops 0 and 101, for a height of 162.
  for (auto& [size, page] : pages_) {
    const Image& pixels = page.atlas->Atlas()->Pixels();
    page.top = height_;
    width_ = std::max(width_, pixels.width);
    height_ += pixels.height + 1;  // a clear row keeps filtering from reaching the next page
  }
  stale_ = true;
  return true;
}

FontPages::PlacedGlyph FontPages::Find(int bakedSize, char32_t character) const {
  const auto found = pages_.find(bakedSize);
  // A size that was never prepared gives a glyph of zero size.
  if (found == pages_.end()) return {};
  const Page& page = found->second;
  const Image& pixels = page.atlas->Atlas()->Pixels();
  const Glyph& glyph = page.atlas->Find(character);
  const glm::vec2 pageSize(static_cast<float>(pixels.width), static_cast<float>(pixels.height));
  const glm::vec2 stacked(static_cast<float>(width_), static_cast<float>(height_));
  const glm::vec2 offset(0.0f, static_cast<float>(page.top));
  // The page's own coordinates go back to pixels, move down by the page's top, and are then
  // divided by the size of the whole stack.
  const glm::vec2 min = glyph.uvMin * pageSize;
  const glm::vec2 max = glyph.uvMax * pageSize;
  return {(min + offset) / stacked, (max + offset) / stacked, max - min};
}

const TexturePtr& FontPages::Texture() {
  if (stale_) Stack();
  return texture_;
}

// Glyph pages are white with coverage in alpha, so premultiplied every channel is the coverage.
void FontPages::Stack() {
  stale_ = false;
  Image image{width_, height_, std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * 4, 0)};
  for (const auto& [size, page] : pages_) {
    const Image& source = page.atlas->Atlas()->Pixels();
    for (int row = 0; row < source.height; ++row) {
      for (int column = 0; column < source.width; ++column) {
        // The fourth byte of each RGBA pixel is alpha.
        const std::uint8_t coverage = source.pixels[(static_cast<std::size_t>(row) * source.width + column) * 4 + 3];
        std::uint8_t* target = &image.pixels[(static_cast<std::size_t>(page.top + row) * width_ + column) * 4];
        target[0] = target[1] = target[2] = target[3] = coverage;
      }
    }
  }
  texture_ = std::make_shared<engine::Texture>(fontPath_, std::move(image));
}

}  // namespace engine
