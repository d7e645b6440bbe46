/*
 * Flips the hide flag and reloads, because DebugButton applies the hidden look only in Awake.
 */
#include "debug/HideDebugButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(HideDebugButton);

void HideDebugButton::OnClick() {
  DebugButton::OnClick();
  // Takes 0 to 1 and 1 to 0, which relies on the stored value being one of those two.
  UserData::SetHideDebug(1 - UserData::HideDebug());
  ScreenActions::ReloadGame();
}

}  // namespace game
