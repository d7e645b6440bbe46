/*
 * Flattens a UI draw list into vertices, in list order, so that draw order is kept. Build first
 * has the fonts bake the glyphs it will need, then walks the quads again, copying plain ones and
 * expanding runs. As it goes it records how many drawn quads came before each source quad.
 */
#include "engine/render/UIGeometry.h"

#include <cmath>
#include <string_view>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Glyphs within this share of the run's length are drawn at their own size: the run was
// measured with kerning, the glyphs are placed without it.
constexpr float kStretchTolerance = 0.04f;

// True for upright, unmirrored text: y grows upwards, so down has a negative y.
bool AxisAligned(glm::vec2 along, glm::vec2 down) {
  return along.y == 0.0f && along.x > 0.0f && down.x == 0.0f && down.y < 0.0f;
}

}  // namespace

void UIGeometry::Build(const UIDrawList& list, UITextures& textures) {
  vertices_.clear();
  starts_.clear();
  const std::vector<UIQuad>& quads = list.Quads();
  // Every size and character goes in before any glyph is placed: baking moves the others' uvs.
  for (const UIQuad& quad : quads) {
    if (quad.kind == UIQuadKind::Glyphs && quad.fontSize > 0.0f) {
      textures.Font(quad.texture).Prepare(FontPages::BakedSize(quad.fontSize), quad.text);
    }
  }
  for (const UIQuad& quad : quads) {
    // A plain quad, a run of three characters and another plain quad give starts 0, 1, 4 and the
    // closing 5. A run that draws nothing shares its start with the next quad.
    starts_.push_back(DrawnQuads());
    if (quad.kind == UIQuadKind::Glyphs) {
      AddGlyphs(quad, textures.Font(quad.texture));
    } else {
      AddQuad(quad.corners, quad.uvs, quad.color);
    }
  }
  starts_.push_back(DrawnQuads());
}

void UIGeometry::AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs,
                         const Color& color) {
  for (int corner = 0; corner < 4; ++corner) vertices_.push_back({corners[corner], uvs[corner], color});
}

void UIGeometry::AddGlyphs(const UIQuad& quad, const FontPages& pages) {
  if (quad.fontSize <= 0.0f || quad.text.empty()) return;
  const int baked = FontPages::BakedSize(quad.fontSize);
  const glm::vec2 topLeft = quad.corners[1];
  const glm::vec2 along = quad.corners[2] - topLeft;
  const glm::vec2 down = quad.corners[0] - topLeft;
  const float length = glm::length(along);
  if (length <= 0.0f) return;
  float natural = 0.0f;
  Utf8::ForEach(quad.text, [&](char32_t c) { natural += pages.Find(baked, c).pixels.x; });
  if (natural <= 0.0f) return;
  // A run 102 long whose glyphs add up to 100 gives 1.02 and is drawn unscaled; one 110 long keeps
  // 1.1, for height as well as width.
  float scale = length / natural;
  if (std::abs(scale - 1.0f) < kStretchTolerance) scale = 1.0f;
  const glm::vec2 right = along / length;
  // A run without height still needs a direction for its glyphs: a quarter turn clockwise from
  // right, so (1, 0) gives (0, -1).
  const glm::vec2 downward = glm::length(down) > 0.0f ? glm::normalize(down) : glm::vec2(right.y, -right.x);
  glm::vec2 pen = topLeft;
  // Rounding keeps unscaled glyphs on the pixel grid; scaled or turned text would gain nothing and
  // shift.
  if (scale == 1.0f && AxisAligned(along, down)) pen = glm::round(pen);
  Utf8::ForEach(quad.text, [&](char32_t c) {
    const FontPages::PlacedGlyph glyph = pages.Find(baked, c);
    const glm::vec2 width = right * glyph.pixels.x * scale;
    const glm::vec2 height = downward * glyph.pixels.y * scale;
    AddQuad({pen + height, pen, pen + width, pen + width + height},
            {glm::vec2{glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMin, {glyph.uvMax.x, glyph.uvMin.y}, glyph.uvMax},
            quad.color);
    pen += width;
  });
}

}  // namespace engine
