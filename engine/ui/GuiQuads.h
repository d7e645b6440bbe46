#pragma once
#include <span>

#include "engine/ui/GuiTypes.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

// The immediate-mode GUI's commands of a frame as quads for the UI pass, in screen pixels with
// the origin at the bottom left: boxes and buttons are nine-sliced rounded boxes with their text,
// labels are glyph runs in the default font, textures are "<name>.png" under the assets folder.
// A texture that is not there is drawn as a translucent dark rounded box and reported once per
// name. Higher depths draw over lower ones; within a depth, call order.
class GuiQuads {
 public:
  static constexpr Color kBoxColor{0.08f, 0.08f, 0.10f, 0.72f};
  static constexpr Color kButtonColor{0.42f, 0.45f, 0.50f, 0.95f};
  static constexpr Color kMissingTextureColor{0.0f, 0.0f, 0.0f, 0.62f};

  static void Build(std::span<const GuiDrawCommand> commands, UIDrawList& drawList);
};

}  // namespace engine
