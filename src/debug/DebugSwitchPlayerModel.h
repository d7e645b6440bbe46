#pragma once
#include "debug/DebugButton.h"

namespace game {

// Switches the ball's turn at the goal plate between its two timings and rebuilds the game.
class DebugSwitchPlayerModel : public DebugButton {
 public:
  void Awake() override;
  void OnClick() override;
};

}  // namespace game
