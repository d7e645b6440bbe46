/*
 * Turns a tap into a rewarded video request and hands its success to the shop's GetCoin, which
 * does the paying. The shop sets the button's look through SetEnableUnlockButton.
 */
#include "meta/shop/SkinButtonGetCoin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/shop/ShopButtonLook.h"
#include "meta/shop/SkinManager.h"

namespace game {

REGISTER_COMPONENT(SkinButtonGetCoin);

void SkinButtonGetCoin::Visit(engine::FieldVisitor& visitor) { visitor.Field("unlockSpr", unlockSpr); }

void SkinButtonGetCoin::Start() {
  RewardButtonAssistant::Start();
  skinManager = GetComponentInParent<SkinManager>();
  unlockBtn = _button;
}

void SkinButtonGetCoin::OnClick() {
  RewardButtonAssistant::OnClick();
  // The callback receives no result, so it passes true itself; OnVideoSuccess ignores false.
  RequestRewardVideo("EarnMoney", [this] { OnVideoSuccess(true); });
}

void SkinButtonGetCoin::OnVideoSuccess(bool isSuccess) {
  if (!isSuccess) return;
  if (SkinManager* shop = skinManager.Get()) shop->GetCoin();
}

void SkinButtonGetCoin::SetEnableUnlockButton(bool isEnable) {
  ShopButtonLook::Apply(_button.Get(), unlockSpr.Get(), isEnable);
}

}  // namespace game
