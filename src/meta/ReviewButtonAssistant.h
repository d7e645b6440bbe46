#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Asks the store to show this game's page inside the app.
class ReviewButtonAssistant : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
