#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
  glm::vec2 uvMin{0.0f};  // top left in the atlas
  glm::vec2 uvMax{0.0f};
  float width = 0.0f;  // in line heights; every glyph is a full line tall
};

// The printable ASCII glyphs of one font, rendered once into a texture for 3D text.
class GlyphAtlas {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The default font, built on first use; null (after one error line) when it cannot be loaded.
  static std::shared_ptr<const GlyphAtlas> Default();
  // Null, after one error line naming the font, when the file cannot be opened.
  static std::shared_ptr<const GlyphAtlas> Load(const std::string& fontPath, int pixelHeight);

  // Characters outside printable ASCII come out as '?'.
  const Glyph& Find(char character) const;
  const TexturePtr& Atlas() const { return texture_; }

 private:
  static constexpr char kFirst = ' ';
  static constexpr char kLast = '~';
  std::array<Glyph, kLast - kFirst + 1> glyphs_{};
  TexturePtr texture_;
};

}  // namespace engine
