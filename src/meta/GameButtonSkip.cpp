/*
 * Moves the player past a stage after a rewarded video. OnClick requests the video, and its
 * callback and OnVideoSuccess both lead to VideoAdCallBack, which advances the profile and then
 * picks the way on: the special skin offer, the chest room or a reload.
 */
#include "meta/GameButtonSkip.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/NewResultManager.h"
#include "meta/ScreenActions.h"
#include "profile/SkinGroups.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(GameButtonSkip);

void GameButtonSkip::Visit(engine::FieldVisitor& visitor) { visitor.Field("resultManager", resultManager); }

void GameButtonSkip::Start() {
  RewardButtonAssistant::Start();
  if (GameManager* run = GameManager::Instance()) {
    engine::Ref<GameButtonSkip> self(this);
    run->OnGameEnd.Add([self](bool) {
      if (self) self->GetObject().SetActive(false);
    });
  }
}

void GameButtonSkip::OnClick() {
  RewardButtonAssistant::OnClick();
  RequestRewardVideo("Skip", [this] { VideoAdCallBack(); });
}

void GameButtonSkip::OnVideoSuccess(bool isSuccess) {
  if (isSuccess) VideoAdCallBack();
}

void GameButtonSkip::VideoAdCallBack() {
  GameManager* run = GameManager::Instance();
  const bool bonus = run != nullptr && run->IsBonusStage();
  const bool ended = run != nullptr && run->state == GameManager::State::Ending;
  // A run that ended without a clear, outside a bonus stage, still gets its skip.
  if (ended && (run->IsClear() || bonus)) return;
  // Done before the skin check, which therefore reads the stage after the skip.
  UserData::AdvanceStage(bonus);
  if (bonus) return ScreenActions::ReloadGame();
  // The skipped run is over: the ball stops under an offer that opens now.
  if (run != nullptr) run->state = GameManager::State::OtherUI;
  // Unset, it is the result screen the run opens.
  if (!resultManager && run != nullptr && run->ResultUI) resultManager = run->ResultUI->GetComponent<NewResultManager>();
  NewResultManager* result = resultManager.Get();
  // ShowSpecialSkin is called only once the other conditions hold; if it returns false, the chest
  // room is tried next, then the reload.
  if (IsSpecialSkinStage(UserData::Stage()) && UserData::IsUnlockedAllSpecialSkin() != 1 && result != nullptr &&
      result->ShowSpecialSkin()) {
    return;
  }
  if (UserData::KeyCount() >= 3 && result != nullptr && result->ShowChestRoom()) return;
  ScreenActions::ReloadGame();
}

}  // namespace game
