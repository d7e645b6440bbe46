#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UIRect.h"

namespace engine {

// A sprite piece samples its texture (the atlas image) at uvs; a glyph run draws text with the
// font named by texture at fontSize pixels, filling the quad from its top-left corner.
enum class UIQuadKind { Sprite, Glyphs };

// One quad in screen pixels (origin bottom-left). Corners run bottom-left, top-left, top-right,
// bottom-right; uvs are 0..1 with (0, 0) at the top-left of the image file. Nothing outside clip
// is drawn.
struct UIQuad {
  UIQuadKind kind = UIQuadKind::Sprite;
  std::string texture;
  std::array<glm::vec2, 4> corners{};
  std::array<glm::vec2, 4> uvs{};
  Color color = Color::White();
  UIRect clip;
  std::string text;
  float fontSize = 0.0f;
};

// Consecutive quads sharing a texture and a clip rectangle: one draw call.
struct UIBatch {
  std::string texture;
  UIRect clip;
  std::size_t first = 0;
  std::size_t count = 0;
};

// The UI of one frame, in drawing order, grouped into batches as quads arrive.
class UIDrawList {
 public:
  void Clear();
  void Add(UIQuad quad);

  const std::vector<UIQuad>& Quads() const { return quads_; }
  const std::vector<UIBatch>& Batches() const { return batches_; }
  std::size_t BatchCount() const { return batches_.size(); }

 private:
  std::vector<UIQuad> quads_;
  std::vector<UIBatch> batches_;
};

}  // namespace engine
