/*
 * Supplies the label, limits and profile accessors with which DebugValueSwitch steps this value;
 * two decimals are needed to show quarter steps.
 */
#include "debug/DebugSwitchDieEatValue.h"

#include "engine/scene/ComponentRegistry.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchDieEatValue);

const DebugValueSwitch::Steps& DebugSwitchDieEatValue::Stepping() const {
  static const Steps steps{"DieEat", 2, kStep, kMost, kRestart, &UserData::DieEatValue, &UserData::SetDieEatValue};
  return steps;
}

}  // namespace game
