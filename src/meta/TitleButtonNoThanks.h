#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Turns the bonus offer down: the stage advances as if it had been played, and the game reloads.
class TitleButtonNoThanks : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
