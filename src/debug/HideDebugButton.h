#pragma once
#include "debug/DebugButton.h"

namespace game {

// Flips the profile's HideDebug and rebuilds the screens in the new look.
class HideDebugButton : public DebugButton {
 public:
  void OnClick() override;
};

}  // namespace game
