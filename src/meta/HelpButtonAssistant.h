#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Starts the game scene again from the title, at normal speed.
class HelpButtonAssistant : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
