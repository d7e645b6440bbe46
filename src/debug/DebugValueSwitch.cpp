/*
 * Shows and steps a float through the accessors that a subclass hands over in Stepping, then
 * reloads so that Awake writes the new label.
 */
#include "debug/DebugValueSwitch.h"

#include <fmt/format.h>

#include "meta/ScreenActions.h"

namespace game {

void DebugValueSwitch::Awake() {
  DebugButton::Awake();
  const Steps& steps = Stepping();
  ShowLabel(fmt::format("{} x{:.{}f}", steps.label, steps.get(), steps.decimals));
}

void DebugValueSwitch::OnClick() {
  DebugButton::OnClick();
  const Steps& steps = Stepping();
  const float next = steps.get() + steps.step;
  // The most itself is still allowed: with step 0.25 and most 3.0, 2.75 goes to 3.0, and 3.25
  // falls back to the restart value.
  steps.set(next > steps.most ? steps.restart : next);
  ScreenActions::ReloadGame();
}

}  // namespace game
