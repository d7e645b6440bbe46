#pragma once
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

// One font's glyphs at each pixel size asked for, baked by GlyphAtlas and stacked into one
// texture with premultiplied alpha, so labels of several sizes in one batch are one draw call.
// Sizes are never dropped: a glyph placed earlier in a frame keeps its rows. Sizes above
// kLargestBaked are drawn scaled up from that size.
class FontPages {
 public:
  static constexpr int kLargestBaked = 160;

  struct PlacedGlyph {
    glm::vec2 uvMin{0.0f};  // top left in Texture()
    glm::vec2 uvMax{0.0f};
    glm::vec2 pixels{0.0f};  // its size drawn at the baked size
  };

  explicit FontPages(std::string fontPath) : fontPath_(std::move(fontPath)) {}

  // The pixel size glyphs of this size are baked at.
  static int BakedSize(float pixelSize);
  // Bakes the size on first use; false when the font cannot be loaded (reported once).
  bool Prepare(int bakedSize);
  // The character at a prepared size, valid until the next Prepare of a new size.
  PlacedGlyph Find(int bakedSize, char character) const;
  // Rebuilt after new sizes; null before any size was prepared.
  const TexturePtr& Texture();

 private:
  struct Page {
    std::shared_ptr<const GlyphAtlas> atlas;
    int top = 0;  // first row in the stacked image
  };

  void Stack();

  std::string fontPath_;
  std::map<int, Page> pages_;
  bool unusable_ = false;
  bool stale_ = false;
  int width_ = 0;
  int height_ = 0;
  TexturePtr texture_;
};

}  // namespace engine
