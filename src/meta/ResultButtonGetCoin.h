#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Takes the run's coin reward as it is.
class ResultButtonGetCoin : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
