#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// Goes on to the next run.
class ResultButtonNext : public ButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
