#pragma once
#include "debug/DebugButton.h"

namespace game {

// Wears the next skin, locked ones included, and rebuilds the game.
class DebugSkinChara : public DebugButton {
 public:
  void Awake() override;
  void OnClick() override;
};

}  // namespace game
