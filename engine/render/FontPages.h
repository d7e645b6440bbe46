#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace engine {

// One font's glyphs at each pixel size asked for, baked by GlyphAtlas and stacked into one
// texture with premultiplied alpha, so labels of several sizes in one batch are one draw call.
// A size holds printable ASCII and the other characters of GlyphSet its texts have used, so the
// stack stays small though the set holds kana and ideographs. Sizes and characters are never
// dropped. Sizes above kLargestBaked are drawn scaled up from that size.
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
  // Bakes the size on first use, and again with the text's characters it lacks; false when the
  // font cannot be loaded (reported once). A text it can draw already costs no allocation.
  bool Prepare(int bakedSize, std::string_view text);
  // The character at a prepared size, valid until the next Prepare that bakes.
  PlacedGlyph Find(int bakedSize, char32_t character) const;
  // Rebuilt after new sizes; null before any size was prepared.
  const TexturePtr& Texture();

 private:
  struct Page {
    std::shared_ptr<const GlyphAtlas> atlas;
    std::vector<char32_t> characters;
    int top = 0;  // first row in the stacked image
  };

  bool Bake(int bakedSize, std::vector<char32_t> characters);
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
