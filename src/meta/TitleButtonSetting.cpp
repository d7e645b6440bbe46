/*
 * Serves as both the opening and the closing button of the settings panel, told apart by a flag
 * set in the scene data.
 */
#include "meta/TitleButtonSetting.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/ScreenActions.h"
#include "meta/TitleManager.h"

namespace game {

REGISTER_COMPONENT(TitleButtonSetting);

void TitleButtonSetting::Visit(engine::FieldVisitor& visitor) { visitor.Field("IsCloseButton", IsCloseButton); }

void TitleButtonSetting::OnClick() {
  ButtonAssistant::OnClick();
  if (TitleManager* title = TitleManager::Instance()) {
    if (IsCloseButton) {
      title->CloseSetting();
    } else {
      title->OpenSetting();
    }
  }
  // Asked for even when there is no title screen to act on.
  ScreenActions::RequestInterstitial();
}

}  // namespace game
