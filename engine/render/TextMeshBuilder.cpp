/*
 * Lays out text in two passes per line: Width adds up the glyph widths to find where the line
 * starts, then AddGlyph places one quad per character. Glyph widths are shares of the line height,
 * so both passes scale them by it.
 */
#include "engine/render/TextMeshBuilder.h"

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// There is one more line than there are newlines: empty text gives one empty line, and "a\n" gives
// "a" and an empty one. The views point into the caller's text.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

float Width(const GlyphAtlas& atlas, std::string_view line) {
  float width = 0.0f;
  Utf8::ForEach(line, [&](char32_t character) { width += atlas.Find(character).width; });
  return width;
}

// The corner is the quad's top left. Texture v grows downwards, so uvMin belongs to the top and
// uvMax to the bottom. Both triangles run counter-clockwise seen from +z.
void AddGlyph(Mesh& mesh, const Glyph& glyph, glm::vec2 corner, float size) {
  const glm::vec3 normal(0.0f, 0.0f, 1.0f);
  const float right = corner.x + glyph.width * size;
  const float bottom = corner.y - size;
  const auto a = mesh.AddVertex({corner.x, bottom, 0.0f}, normal, {glyph.uvMin.x, glyph.uvMax.y});
  const auto b = mesh.AddVertex({right, bottom, 0.0f}, normal, glyph.uvMax);
  const auto c = mesh.AddVertex({right, corner.y, 0.0f}, normal, {glyph.uvMax.x, glyph.uvMin.y});
  const auto d = mesh.AddVertex({corner.x, corner.y, 0.0f}, normal, glyph.uvMin);
  mesh.AddTriangle(a, b, c);
  mesh.AddTriangle(a, c, d);
}

}  // namespace

MeshPtr TextMeshBuilder::Build(const GlyphAtlas& atlas, std::string_view text, float lineHeight,
                               TextAlignment alignment) {
  auto mesh = std::make_shared<Mesh>("Text");
  const std::vector<std::string_view> lines = Lines(text);
  // Three lines of height 2 start at y = 3 and end at -3.
  float top = 0.5f * lineHeight * static_cast<float>(lines.size());
  for (std::string_view line : lines) {
    const float width = Width(atlas, line) * lineHeight;
    float x = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? -0.5f * width : -width;
    Utf8::ForEach(line, [&](char32_t character) {
      const Glyph& glyph = atlas.Find(character);
      AddGlyph(*mesh, glyph, {x, top}, lineHeight);
      x += glyph.width * lineHeight;
    });
    top -= lineHeight;
  }
  return mesh;
}

MaterialPtr TextMeshBuilder::MakeMaterial(const GlyphAtlas& atlas, const Color& color) {
  auto material = std::make_shared<Material>(ShaderKind::Unlit);
  material->SetMainColor(color);
  material->SetMainTexture(atlas.Atlas());
  material->SetTransparent(true);
  return material;
}

}  // namespace engine
