/*
 * Switches the title's panels and keeps the run's state in step with them. While the bonus offer
 * or the settings cover the scene the state is OtherUI, and it returns to Waiting once nothing
 * covers the run. The offer and the settings share BonusUI, so the hint arrow's active flag, not
 * BonusUI, remembers whether the offer is still pending.
 */
#include "meta/TitleManager.h"

#include "ads/AnalyticsReports.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/ScreenActions.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(TitleManager);

void TitleManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("settingPanel", settingPanel);
  visitor.Field("mainFrameScale", mainFrameScale);
  visitor.Field("settingButton", settingButton);
  visitor.Field("BonusUI", BonusUI);
  visitor.Field("Status", Status);
  visitor.Field("SkinButton", SkinButton);
  visitor.Field("HintArrow", HintArrow);
  visitor.Field("CoinUI", CoinUI);
  visitor.Field("StartStep", StartStep);
}

void TitleManager::Start() {
  const GameManager* run = GameManager::Instance();
  if (run != nullptr && run->IsBonusStage()) ShowBonusOffer();
}

void TitleManager::ShowBonusOffer() {
  ScreenActions::Show(BonusUI, true);
  AnalyticsReports::Design("Ad", "impression", "BonusStage");
  ScreenActions::Show(SkinButton, false);
  ScreenActions::Show(HintArrow, false);
  // Moved far aside rather than deactivated, so the upgrade buttons stay active; AcceptBonus
  // brings the group back to x = 0.
  ScreenActions::SetLocalX(Status, 2000.0f);
  SetRunState(GameManager::State::OtherUI);
}

// ShowBonusOffer hides the arrow and AcceptBonus shows it again, so a hidden arrow means a pending
// offer. BonusUI cannot tell, since OpenSetting hides it too. A missing arrow also counts as
// pending, which matters on bonus stages alone.
bool TitleManager::BonusOfferOpen() const { return !HintArrow || !HintArrow->ActiveSelf(); }

void TitleManager::AcceptBonus() {
  if (auto key = AnalyticsReports::BonusKey("BonusPlayAfter")) ScreenActions::Report(*key);
  ScreenActions::Show(BonusUI, false);
  ScreenActions::SetLocalX(Status, 0.0f);
  ScreenActions::Show(SkinButton, true);
  ScreenActions::Show(HintArrow, true);
  SetRunState(GameManager::State::Waiting);
}

void TitleManager::HideTitle() {
  ScreenActions::Show(settingButton, false);
  ScreenActions::Show(SkinButton, false);
  ScreenActions::Show(CoinUI, false);
  GetObject().SetActive(false);
}

void TitleManager::OpenSetting() {
  ScreenActions::Show(settingPanel, true);
  ScreenActions::Show(BonusUI, false);
  SetRunState(GameManager::State::OtherUI);
  if (engine::UITweenScale* tween = mainFrameScale.Get()) tween->PlayForward();
}

void TitleManager::CloseSetting() { StartRoutine(CloseSettingRoutine()); }

// Plays the scale tween backwards and keeps the panel visible until it ends; with no tween the
// wait is zero seconds. Then it either restores the pending offer, leaving the state at OtherUI,
// or frees the run.
engine::Routine TitleManager::CloseSettingRoutine() {
  float seconds = 0.0f;
  if (engine::UITweenScale* tween = mainFrameScale.Get()) {
    tween->PlayReverse();
    seconds = tween->Duration();
  }
  co_await engine::WaitForSeconds(seconds);
  ScreenActions::Show(settingPanel, false);
  const GameManager* run = GameManager::Instance();
  const bool bonus = run != nullptr && run->IsBonusStage();
  ScreenActions::Show(BonusUI, false);
  if (bonus && BonusOfferOpen()) {
    ScreenActions::Show(BonusUI, true);
    AnalyticsReports::Design("Ad", "impression", "BonusStage");
    // The offer still covers the run: taps in the play area must wait for its video.
    co_return;
  }
  SetRunState(GameManager::State::Waiting);
}

void TitleManager::SetRunState(GameManager::State state) {
  if (GameManager* run = GameManager::Instance()) run->state = state;
}

}  // namespace game
