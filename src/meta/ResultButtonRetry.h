#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Plays the failed stage again; a key picked up in the run is taken back.
class ResultButtonRetry : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
