#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/UITextures.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

struct UIVertex {
  glm::vec2 position{0.0f};  // screen pixels, origin bottom left
  glm::vec2 uv{0.0f};
  Color color;
};

// A draw list's quads as vertices, four per drawn quad (bottom left, top left, top right, bottom
// right). A glyph run becomes one quad per character, laid along the run's top edge from its
// top-left corner. Glyphs keep their baked pixel size, starting on a whole pixel, unless the run
// is scaled or turned, when they are stretched to the run's length.
class UIGeometry {
 public:
  void Build(const UIDrawList& list, UITextures& textures);

  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  std::size_t DrawnQuads() const { return vertices_.size() / 4; }
  // Drawn quads made from the list's quads before this one (the list's size: all of them).
  std::size_t QuadsBefore(std::size_t quad) const { return starts_[quad]; }

 private:
  void AddGlyphs(const UIQuad& quad, const FontPages& pages);
  void AddQuad(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& uvs, const Color& color);

  std::vector<UIVertex> vertices_;
  std::vector<std::size_t> starts_;
};

}  // namespace engine
