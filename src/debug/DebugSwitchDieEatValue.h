#pragma once
#include "debug/DebugValueSwitch.h"

namespace game {

// Steps the shrink factor by 0.25 through 0.5 ... 3.0 and rebuilds the game.
class DebugSwitchDieEatValue : public DebugValueSwitch {
 public:
  static constexpr float kStep = 0.25f;
  static constexpr float kMost = 3.0f;
  static constexpr float kRestart = 0.5f;

 protected:
  const Steps& Stepping() const override;
};

}  // namespace game
