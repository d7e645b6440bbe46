#include "debug/DebugSwitchDieEatValue.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchDieEatValue);

void DebugSwitchDieEatValue::Awake() {
  DebugButton::Awake();
  ShowLabel(fmt::format("DieEat x{:.2f}", UserData::DieEatValue()));
}

void DebugSwitchDieEatValue::OnClick() {
  DebugButton::OnClick();
  const float next = UserData::DieEatValue() + kStep;
  UserData::SetDieEatValue(next > kMost ? kRestart : next);
  ScreenActions::ReloadGame();
}

}  // namespace game
