#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// A stage of the developer grid: a press rebuilds the game on that stage, once.
class LevelButton : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;
  void SetLevelIdx(int value);

  int LevelIndex = 1;
};

}  // namespace game
