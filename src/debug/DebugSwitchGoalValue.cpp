#include "debug/DebugSwitchGoalValue.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchGoalValue);

void DebugSwitchGoalValue::Awake() {
  DebugButton::Awake();
  ShowLabel(fmt::format("Goal x{:.1f}", UserData::GoalValue()));
}

void DebugSwitchGoalValue::OnClick() {
  DebugButton::OnClick();
  const float next = UserData::GoalValue() + kStep;
  UserData::SetGoalValue(next > kMost ? kRestart : next);
  ScreenActions::ReloadGame();
}

}  // namespace game
