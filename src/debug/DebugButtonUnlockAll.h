#pragma once
#include "debug/DebugButton.h"

namespace game {

// Unlocks every skin and rebuilds the game.
class DebugButtonUnlockAll : public DebugButton {
 public:
  void OnClick() override;
};

}  // namespace game
