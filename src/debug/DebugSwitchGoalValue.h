#pragma once
#include "debug/DebugValueSwitch.h"

namespace game {

// Steps the goal bonus by 0.1 through 1.0 ... 2.0 (in single precision, 2.0 + 0.1 lies past 2.1) and rebuilds the game.
class DebugSwitchGoalValue : public DebugValueSwitch {
 public:
  static constexpr float kStep = 0.1f;
  static constexpr float kMost = 2.1f;
  static constexpr float kRestart = 1.0f;

 protected:
  const Steps& Stepping() const override;
};

}  // namespace game
