#pragma once

namespace engine {

// Objects on this layer are 3D models shown inside the UI; the UI camera draws them with the
// canvas projection (UICanvas::Projection) after the 3D scene and in order with the widgets.
inline constexpr int UI_3_D = 10;

}  // namespace engine
