#pragma once
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

struct Glyph {
  glm::vec2 uvMin{0.0f};  // top left in the atlas
  glm::vec2 uvMax{0.0f};
  float width = 0.0f;  // in line heights; every glyph is a full line tall
};

// Glyphs of one font at one size, rendered once into a texture, for characters of GlyphSet: the
// font's own glyph first; one it lacks from FontMetrics::kFallbackFont (Japanese and Chinese).
// A character neither font has, or that was not baked, is drawn as a box, warned once per
// character.
class GlyphAtlas {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The default font with all of GlyphSet, built on first use; null (after one error line) when it cannot be loaded.
  static std::shared_ptr<const GlyphAtlas> Default();
  // Null, after one error line naming the font, when the file cannot be opened. Without the
  // fallback font (one error line) the characters only it has are drawn as boxes.
  // Characters outside GlyphSet are left out.
  static std::shared_ptr<const GlyphAtlas> Load(const std::string& fontPath, int pixelHeight,
                                                const std::vector<char32_t>& characters);

  const Glyph& Find(char32_t character) const;
  // False for the box drawn in place of a character without a glyph.
  bool Has(char32_t character) const;
  const TexturePtr& Atlas() const { return texture_; }

 private:
  std::map<char32_t, Glyph> glyphs_;
  Glyph box_;
  TexturePtr texture_;
};

}  // namespace engine
