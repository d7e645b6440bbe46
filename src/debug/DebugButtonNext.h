#pragma once
#include "debug/DebugButton.h"

namespace game {

// Moves the profile on by one stage, by the rule a cleared stage follows, and rebuilds the game.
class DebugButtonNext : public DebugButton {
 public:
  void OnClick() override;
};

}  // namespace game
