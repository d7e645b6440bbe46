/*
 * Advances the profile by a stage and then reloads, so the rebuilt game starts from the new stage.
 */
#include "debug/DebugButtonNext.h"

#include "run/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugButtonNext);

void DebugButtonNext::OnClick() {
  DebugButton::OnClick();
  const GameManager* run = GameManager::Instance();
  // With no run in progress the stage counts as an ordinary one, not a bonus.
  UserData::AdvanceStage(run != nullptr && run->IsBonusStage());
  ScreenActions::ReloadGame();
}

}  // namespace game
