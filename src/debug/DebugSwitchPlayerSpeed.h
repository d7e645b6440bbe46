#pragma once
#include "debug/DebugButton.h"

namespace game {

// Switches the ball's speed rules (incremental or fixed) and rebuilds the game.
class DebugSwitchPlayerSpeed : public DebugButton {
 public:
  void Awake() override;
  void OnClick() override;
};

}  // namespace game
