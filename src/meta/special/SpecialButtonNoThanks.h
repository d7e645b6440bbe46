#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class SpecialSkinManager;

// Turns the special-skin offer down: the skin stays locked and remains the target.
class SpecialButtonNoThanks : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  engine::Ref<SpecialSkinManager> specialSkin;
};

}  // namespace game
