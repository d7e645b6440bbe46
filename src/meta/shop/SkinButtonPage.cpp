/*
 * Passes an arrow's tap to the shop above it, which works out the target page from its own current
 * index. The shop is looked up at each tap, and without one nothing happens.
 */
#include "meta/shop/SkinButtonPage.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/shop/SkinManager.h"

namespace game {

REGISTER_COMPONENT(SkinButtonPage);

void SkinButtonPage::Visit(engine::FieldVisitor& visitor) { visitor.Field("IsRight", IsRight); }

void SkinButtonPage::OnClick() {
  ButtonAssistant::OnClick();
  SkinManager* shop = GetComponentInParent<SkinManager>();
  if (shop == nullptr) return;
  if (IsRight) {
    shop->OnButtonRightClicked();
  } else {
    shop->OnButtonLeftClicked();
  }
}

}  // namespace game
