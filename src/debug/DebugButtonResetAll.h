#pragma once
#include "debug/DebugButton.h"

namespace game {

// Resets the profile to a new player's and rebuilds the game.
class DebugButtonResetAll : public DebugButton {
 public:
  void OnClick() override;
};

}  // namespace game
