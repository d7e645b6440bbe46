/*
 * Passes a tap to the shop's UnlockSkin and then reports the click. The shop in turn sets the
 * button's look through SetEnableUnlockButton.
 */
#include "meta/shop/SkinButtonUnlockRandom.h"

#include "ads/AnalyticsReports.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/shop/ShopButtonLook.h"
#include "meta/shop/SkinManager.h"

namespace game {

REGISTER_COMPONENT(SkinButtonUnlockRandom);

void SkinButtonUnlockRandom::Visit(engine::FieldVisitor& visitor) { visitor.Field("unlockSpr", unlockSpr); }

void SkinButtonUnlockRandom::Start() {
  skinManager = GetComponentInParent<SkinManager>();
  unlockBtn = _button;
}

void SkinButtonUnlockRandom::OnClick() {
  ButtonAssistant::OnClick();
  // The tap is passed on even when the button looks disabled: UnlockSkin and Buy do the checks for
  // a running roulette, the balance and the skins left.
  if (SkinManager* shop = skinManager.Get()) shop->UnlockSkin();
  AnalyticsReports::Design("User-Processes", "click", "UnlockRandom");
}

void SkinButtonUnlockRandom::SetEnableUnlockButton(bool isEnable) {
  ShopButtonLook::Apply(_button.Get(), unlockSpr.Get(), isEnable);
}

}  // namespace game
