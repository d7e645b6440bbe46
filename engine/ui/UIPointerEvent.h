#pragma once
#include <glm/glm.hpp>

namespace engine {

enum class UIPointerPhase { Down, Move, Up };

// One pointer sample in screen pixels with the origin at the bottom-left corner, as the window
// layer and scripted input (--script) deliver it. Feed it with UISystem::InjectPointer.
struct UIPointerEvent {
  UIPointerPhase phase = UIPointerPhase::Down;
  glm::vec2 position{0.0f};
};

}  // namespace engine
