/*
 * Handles a declined bonus offer by moving the profile on and reloading the game.
 */
#include "meta/TitleButtonNoThanks.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(TitleButtonNoThanks);

void TitleButtonNoThanks::OnClick() {
  ButtonAssistant::OnClick();
  const GameManager* run = GameManager::Instance();
  // Must come before the reload; without a run the stage counts as a normal one.
  UserData::AdvanceStage(run != nullptr && run->IsBonusStage());
  ScreenActions::ReloadGame();
}

}  // namespace game
