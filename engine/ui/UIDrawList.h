#pragma once
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/UIRect.h"

namespace engine {

// A sprite piece samples its texture (an image path under the assets folder, or the built-in
// rounded box) at uvs; a glyph run draws text with the font named by texture ("font:" and the
// font file) at fontSize pixels, filling the quad from its top-left corner.
enum class UIQuadKind { Sprite, Glyphs };

inline constexpr std::string_view kFontTexturePrefix = "font:";
// A white rounded square of kRoundedBoxSize pixels whose corners have kRoundedBoxRadius pixels,
// drawn nine-sliced by the immediate-mode GUI for boxes, buttons and missing textures.
inline constexpr const char* kRoundedBoxTexture = "builtin:rounded-box";
inline constexpr int kRoundedBoxSize = 32;
inline constexpr int kRoundedBoxRadius = 10;

// One quad in screen pixels (origin bottom-left). Corners run bottom-left, top-left, top-right,
// bottom-right; uvs are 0..1 with (0, 0) at the top-left of the image file. Nothing outside clip
// is drawn. texture and text view strings owned by whoever added the quad (a widget, an atlas,
// the GUI's commands), so building a frame's list copies no text; they stay valid until those
// owners change or go, which is never before the frame that built the list is drawn.
struct UIQuad {
  UIQuadKind kind = UIQuadKind::Sprite;
  std::string_view texture;
  std::array<glm::vec2, 4> corners{};
  std::array<glm::vec2, 4> uvs{};
  Color color = Color::White();
  UIRect clip;
  std::string_view text;
  float fontSize = 0.0f;
};

// Consecutive quads sharing a texture and a clip rectangle: one draw call.
struct UIBatch {
  std::string_view texture;
  UIRect clip;
  std::size_t first = 0;
  std::size_t count = 0;
};

// The UI of one frame, in drawing order, grouped into batches as quads arrive. Clearing keeps the
// storage, so a list rebuilt every frame stops allocating once it has seen its largest frame.
class UIDrawList {
 public:
  void Clear();
  void Add(const UIQuad& quad);
  // Marks the end of the quads of widgets at this depth; depths arrive in ascending order.
  void EndDepth(int depth);
  // How many leading quads belong to widgets at this depth or below: where a 3D model sitting
  // on a panel of that depth goes between the quads.
  std::size_t QuadsThroughDepth(int depth) const;

  const std::vector<UIQuad>& Quads() const { return quads_; }
  const std::vector<UIBatch>& Batches() const { return batches_; }
  std::size_t BatchCount() const { return batches_.size(); }

 private:
  std::vector<UIQuad> quads_;
  std::vector<UIBatch> batches_;
  std::vector<std::pair<int, std::size_t>> depthEnds_;  // depth, quads drawn up to its end
};

}  // namespace engine
