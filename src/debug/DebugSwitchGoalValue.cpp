/*
 * Supplies the steps for the goal value; the limit is compared in floats, so rounding decides the
 * last value reached.
 */
#include "debug/DebugSwitchGoalValue.h"

#include "engine/scene/ComponentRegistry.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchGoalValue);

const DebugValueSwitch::Steps& DebugSwitchGoalValue::Stepping() const {
  static const Steps steps{"Goal", 1, kStep, kMost, kRestart, &UserData::GoalValue, &UserData::SetGoalValue};
  return steps;
}

}  // namespace game
