/*
 * Compares the mouse's state with what was last sent, kept in fed, and sends the events that bring
 * the UI system and the immediate-mode GUI level with it.
 */
#include "engine/ui/PointerFeed.h"

#include <glm/glm.hpp>

#include "engine/core/RuntimeInitialize.h"
#include "engine/platform/Input.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

struct FedState {
  bool down = false;
  glm::vec2 position{0.0f};
};

FedState fed;

[[maybe_unused]] const bool resetAtBoot = RuntimeInitialize::Add([] { PointerFeed::Reset(); });

void Send(UIPointerPhase phase, glm::vec2 position) {
  UISystem::Get().InjectPointer({phase, position});
  if (phase == UIPointerPhase::Down) fed.down = true;
  if (phase == UIPointerPhase::Up) fed.down = false;
  ImmediateGui::SetPointer(position.x, position.y, fed.down);
}

}  // namespace

void PointerFeed::Feed() {
  const glm::vec2 position(Input::MousePosition());
  const bool held = Input::GetMouseButton(0);
  const bool pressed = Input::GetMouseButtonDown(0);
  const bool released = Input::GetMouseButtonUp(0);
  const bool moved = position != fed.position;
  fed.position = position;
  bool changed = false;
  // Up goes before Down, so a release and new press within one frame end the old press first.
  if (fed.down && (released || !held)) {
    Send(UIPointerPhase::Up, position);
    changed = true;
  }
  if (!fed.down && (pressed || held)) {
    Send(UIPointerPhase::Down, position);
    changed = true;
  }
  // Reached with the button up only when Down was just sent for a tap that has already ended.
  if (fed.down && !held) {
    Send(UIPointerPhase::Up, position);
  } else if (moved && !changed) {
    // A press or release already carried the new position, so no Move follows it.
    Send(UIPointerPhase::Move, position);
  }
}

void PointerFeed::Reset() { fed = {}; }

}  // namespace engine
