#pragma once
#include "debug/DebugButton.h"

namespace game {

// A debug button that goes back to the title by reloading "Game".
class BackTitleButtonAssistant : public DebugButton {
 public:
  void OnClick() override;
};

}  // namespace game
