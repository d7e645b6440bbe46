#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class SkinManager;

// A rewarded video that pays the shop's 30 coins; a failed or cancelled video pays nothing.
class SkinButtonGetCoin : public RewardButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;
  void SetEnableUnlockButton(bool isEnable);

  engine::Ref<SkinManager> skinManager;
  engine::Ref<engine::UISprite> unlockSpr;
  engine::Ref<engine::UIButton> unlockBtn;
};

}  // namespace game
