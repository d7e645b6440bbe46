/*
 * Resets the profile first and reloads second, so that the rebuilt game reads the fresh values.
 */
#include "debug/DebugButtonResetAll.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugButtonResetAll);

void DebugButtonResetAll::OnClick() {
  DebugButton::OnClick();
  UserData::ResetProfile();
  ScreenActions::ReloadGame();
}

}  // namespace game
