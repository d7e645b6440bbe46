#include "meta/shop/SkinButtonOpen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/ScreenActions.h"
#include "meta/shop/SkinManager.h"

namespace game {

REGISTER_COMPONENT(SkinButtonOpen);

void SkinButtonOpen::Visit(engine::FieldVisitor& visitor) { visitor.Field("IsClose", IsClose); }

void SkinButtonOpen::OnClick() {
  ButtonAssistant::OnClick();
  // The title's button lies outside the shop's prefab, so the shop is found as the scene's one.
  if (!skinManager) skinManager = SkinManager::Instance();
  if (SkinManager* shop = skinManager.Get()) shop->ShowSkin(!IsClose);
  ScreenActions::RequestInterstitial();
}

}  // namespace game
