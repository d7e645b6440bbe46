#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// An arrow beside the skin grid: the next page (IsRight) or the one before.
class SkinButtonPage : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  bool IsRight = false;
};

}  // namespace game
