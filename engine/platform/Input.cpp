/*
 * Keeps one process-wide pointer state that the pointer events change and the queries read. A
 * button's held flag lasts from press to release, while its two edge flags stay set until
 * NextFrame clears them. A quick tap that starts and ends within one frame therefore still reports
 * both down and up, although held is already false.
 */
#include "engine/platform/Input.h"

#include <array>

namespace engine {
namespace {

struct ButtonState {
  bool held = false;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

struct PointerState {
  std::array<ButtonState, Input::kButtons> buttons;
  glm::vec2 position{0.0f};
};

PointerState state;

// Null for a button outside 0 to kButtons - 1; queries then answer false, and events only move the
// pointer.
ButtonState* Button(int button) {
  if (button < 0 || button >= Input::kButtons) return nullptr;
  return &state.buttons[static_cast<std::size_t>(button)];
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
  const ButtonState* found = Button(button);
  return found && found->pressedThisFrame;
}

bool Input::GetMouseButton(int button) {
  const ButtonState* found = Button(button);
  return found && found->held;
}

bool Input::GetMouseButtonUp(int button) {
  const ButtonState* found = Button(button);
  return found && found->releasedThisFrame;
}

glm::vec3 Input::MousePosition() { return {state.position, 0.0f}; }

int Input::TouchCount() { return state.buttons[0].held ? 1 : 0; }

void Input::PointerDown(const glm::vec2& position, int button) {
  state.position = position;
  ButtonState* found = Button(button);
  // A second press while held is not a new edge.
  if (!found || found->held) return;
  found->held = true;
  found->pressedThisFrame = true;
}

void Input::PointerMove(const glm::vec2& position) { state.position = position; }

void Input::PointerUp(const glm::vec2& position, int button) {
  state.position = position;
  ButtonState* found = Button(button);
  if (!found || !found->held) return;
  found->held = false;
  found->releasedThisFrame = true;
}

void Input::NextFrame() {
  for (ButtonState& button : state.buttons) {
    button.pressedThisFrame = false;
    button.releasedThisFrame = false;
  }
}

void Input::Reset() { state = {}; }

}  // namespace engine
