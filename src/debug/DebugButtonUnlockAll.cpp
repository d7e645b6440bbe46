/*
 * Unlocks everything in the profile before the reload, so the rebuilt screens read the new state.
 */
#include "debug/DebugButtonUnlockAll.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugButtonUnlockAll);

void DebugButtonUnlockAll::OnClick() {
  DebugButton::OnClick();
  UserData::UnlockEverything();
  ScreenActions::ReloadGame();
}

}  // namespace game
