#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/DrawItem.h"

namespace engine {

// A mesh on layer UI_3_D shown inside the UI, drawn by the UI camera of the canvas it sits
// under. Ordering rule: the model draws over every widget whose depth is at most panelDepth (the
// depth of the nearest widget above it in the hierarchy, the panel it sits on) and under every
// widget of a higher depth; a model with no widget above it draws over the whole UI. The depth
// buffer is cleared before each run of models, so models overlap one another correctly but
// never hide behind a panel's quads.
struct UIModelDraw {
  DrawItem item;
  glm::mat4 view{1.0f};        // world to canvas units, seen looking along the canvas's +z
  glm::mat4 projection{1.0f};  // canvas units to clip space (UICanvas::Projection)
  std::optional<int> panelDepth;
};

}  // namespace engine
