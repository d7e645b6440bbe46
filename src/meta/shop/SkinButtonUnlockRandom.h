#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class SkinManager;

// Buys a random normal skin; the analytics click is sent whether or not anything was bought.
class SkinButtonUnlockRandom : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnClick() override;
  void SetEnableUnlockButton(bool isEnable);

  engine::Ref<SkinManager> skinManager;
  engine::Ref<engine::UISprite> unlockSpr;
  engine::Ref<engine::UIButton> unlockBtn;
};

}  // namespace game
