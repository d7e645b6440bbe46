/*
 * Runs the result screen from a snapshot of the finished run. Start copies the outcome from
 * GameManager and branches to the failed or cleared set-up; a cleared run may pass through the
 * special-skin screen or the chest room, which come back through the Call methods. The timed
 * routines then reveal banner, amounts and buttons in turn. ShowRewardTexts fixes coinGet, the sum
 * that the buttons later pay through GetCoin. GetCoin and Retry both end by reloading the game.
 */
#include "meta/NewResultManager.h"

#include <fmt/format.h>

#include "audio/GameAudio.h"
#include "ads/AnalyticsReports.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "meta/ScreenActions.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(NewResultManager);

namespace {

// The x for an amount by its number of digits: 1, 2, 3, 4 or more.
float ByDigits(int amount, float one, float two, float three, float four) {
  // Zero and negative amounts also fall in this first case.
  if (amount <= 9) return one;
  if (amount <= 99) return two;
  if (amount <= 999) return three;
  return four;
}

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void NewResultManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("CompleteFrame", CompleteFrame);
  visitor.Field("CompleteFrameChild", CompleteFrameChild);
  visitor.Field("CompleteText", CompleteText);
  visitor.Field("failedText", failedText);
  visitor.Field("clearText", clearText);
  visitor.Field("coinRewardManager", coinRewardManager);
  visitor.Field("totalCoin", totalCoin);
  visitor.Field("coinNormal", coinNormal);
  visitor.Field("coinX3", coinX3);
  visitor.Field("scoreLabel", scoreLabel);
  visitor.Field("xtimeLabel", xtimeLabel);
  visitor.Field("ScoreGroup", ScoreGroup);
  visitor.Field("ButtonGetCoin", ButtonGetCoin);
  visitor.Field("ButtonGetCoinx3", ButtonGetCoinx3);
  visitor.Field("totalCoinIcon", totalCoinIcon);
  visitor.Field("coinX1Icon", coinX1Icon);
  visitor.Field("coinX3Icon", coinX3Icon);
  visitor.Field("NormalFailed", NormalFailed);
  visitor.Field("NormalButtonTapToRetry", NormalButtonTapToRetry);
  visitor.Field("BonusFailed", BonusFailed);
  visitor.Field("SpecialSkin", SpecialSkin);
  visitor.Field("SpecialBar", SpecialBar);
  visitor.Field("ChestRoom", ChestRoom);
  visitor.Field("coinGet", coinGet);
  visitor.Field("ResultGroup", ResultGroup);
  visitor.Field("GemUI", GemUI);
  visitor.Field("InGameStatusUI", InGameStatusUI);
  visitor.Field("InGameScoreUI", InGameScoreUI);
  visitor.Field("HideList", HideList);
  visitor.Field("mainLight", mainLight);
}

// Wider numbers push the icon further left: 120 coins have three digits, so x is -100.
float NewResultManager::TotalCoinIconX(int coins) { return ByDigits(coins, -50, -75, -100, -130); }
float NewResultManager::CoinX1IconX(int coins) { return ByDigits(coins, -55, -65, -82, -102); }
float NewResultManager::CoinX3IconX(int coins) { return ByDigits(coins, -80, -105, -130, -155); }
float NewResultManager::ScoreLabelX(int score) { return ByDigits(score, 10, -10, -35, -60); }

void NewResultManager::Start() {
  if (const GameManager* run = GameManager::Instance()) {
    // Copied once, so later steps don't depend on the run object. Without a GameManager the
    // defaults stand, and they lead to the regular failure screen.
    outcome_ = {run->IsClear(), run->IsBonusStage(), run->_coin(), run->_score(), run->xTime(), run->WasGetKey()};
  }
  // The light belongs to the scene, outside the screens.
  if (!mainLight) mainLight = engine::FindObjectOfType<engine::Light>();
  if (engine::Light* light = mainLight.Get()) light->SetIntensity(kLightIntensity);
  UserData::SetPlayCount(ClampedInt::Add(UserData::PlayCount(), 1));
  ScreenActions::Show(GemUI, true);
  if (outcome_.isClear) {
    SetUpCleared();
  } else {
    SetUpFailed();
  }
}

// Stage 3 is the special-skin offer, and if the scene lacks that screen the full result follows
// directly, without a look at the keys. On other regular stages three or more keys open the chest
// room. All remaining cases go to StartClearedResult.
void NewResultManager::SetUpCleared() {
  const int stage = UserData::Stage();
  if (stage == 3 && ShowSpecialSkin()) return;
  ScreenActions::Show(failedText, false);
  ScreenActions::Show(clearText, true);
  if (stage == 3) return CallFullResult();
  if (UserData::KeyCount() > 2 && !outcome_.isBonusStage) {
    // With no chest room in the scene, carry on as though the player had just come back from it.
    if (!ShowChestRoom()) ChestRoomCallFullResult();
    return;
  }
  StartClearedResult();
}

// The same choice after the chest room as without it: the bar only while a special skin is still
// to be earned past the first offer, on a regular stage.
void NewResultManager::StartClearedResult() {
  if (UserData::IsUnlockedAllSpecialSkin() != 1 && UserData::Stage() > 3 && !outcome_.isBonusStage) {
    StartRoutine(BannerWithBar());
    return;
  }
  ApplyNoBarLayout();
  StartRoutine(FullResult());
}

// A failed bonus stage only shows its own panel: no analytics, no delayed retry prompt and no
// interstitial.
void NewResultManager::SetUpFailed() {
  if (outcome_.isBonusStage) return ScreenActions::Show(BonusFailed, true);
  ScreenActions::Show(NormalFailed, true);
  AnalyticsReports::StageDesign("fail");
  AnalyticsReports::Design("Ad", "impression", "Skip");
  AnalyticsReports::StageDesign("all");
  StartRoutine(ShowRetryLater());
  ScreenActions::RequestInterstitial();
}

// The prompt appears two seconds after the failure panel.
engine::Routine NewResultManager::ShowRetryLater() {
  co_await engine::WaitForSeconds(2.0);
  ScreenActions::Show(NormalButtonTapToRetry, true);
}

void NewResultManager::HideForOverlay() {
  for (const engine::Ref<engine::Object>& object : HideList) ScreenActions::Show(object, false);
}

bool NewResultManager::ShowSpecialSkin() {
  // Checked before anything changes, so on a false answer SetUpCleared can continue with an
  // untouched screen.
  if (!SpecialSkin) return false;
  HideForOverlay();
  ScreenActions::Show(GemUI, false);
  ScreenActions::Show(SpecialSkin, true);
  AnalyticsReports::Design("Ad", "impression", "SkinUnlock");
  ScreenActions::Show(failedText, false);
  ScreenActions::Show(clearText, true);
  // ResultGroup stays hidden until CallFullResult or CallOtherResultUI shows it again, together
  // with GemUI.
  ScreenActions::Show(ResultGroup, false);
  ScreenActions::RequestInterstitial();
  return true;
}

// Unlike ShowSpecialSkin this does not switch GemUI off itself, and ChestRoomCallFullResult
// accordingly brings back only ResultGroup.
bool NewResultManager::ShowChestRoom() {
  if (!ChestRoom) return false;
  HideForOverlay();
  ScreenActions::Show(ChestRoom, true);
  ScreenActions::Show(ResultGroup, false);
  ScreenActions::RequestInterstitial();
  return true;
}

// The first three positions are absolute, but the last two are shifts: every call moves the
// banner's child and the text another 50 down, so this must run only once per result.
void NewResultManager::ApplyNoBarLayout() {
  ScreenActions::SetLocalY(ScoreGroup, 0.0f);
  ScreenActions::SetLocalY(ButtonGetCoin, -365.0f);
  ScreenActions::SetLocalY(ButtonGetCoinx3, -215.0f);
  ScreenActions::MoveLocalY(CompleteFrameChild, -50.0f);
  ScreenActions::MoveLocalY(CompleteText, -50.0f);
}

// Must run before the reward buttons appear, because they pay from coinGet, which holds its
// default of 50 until now. With 25 coins and a multiplier of 1.5 the product 37.5 rounds to 38,
// and the tripled label reads +114.
void NewResultManager::ShowRewardTexts() {
  coinGet = ScreenActions::RoundToEven(static_cast<double>(outcome_.xTime) * outcome_.coin);
  SetText(totalCoin, fmt::format("+{}", coinGet));
  SetText(coinNormal, fmt::format("+{}", coinGet));
  SetText(coinX3, fmt::format("+{}", TripleReward()));
  SetText(scoreLabel, std::to_string(outcome_.coin));
  SetText(xtimeLabel, fmt::format("X{}", outcome_.xTime));
  if (scoreLabel) ScreenActions::SetLocalX(&scoreLabel->GetObject(), ScoreLabelX(outcome_.score));
  ScreenActions::SetLocalX(totalCoinIcon, TotalCoinIconX(coinGet));
  ScreenActions::SetLocalX(coinX1Icon, CoinX1IconX(coinGet));
  ScreenActions::SetLocalX(coinX3Icon, CoinX3IconX(TripleReward()));
  ScreenActions::Show(ScoreGroup, true);
}

// Reports the success together with the tripled offer. Both result routines show the plain button
// a quarter of a second after this step.
void NewResultManager::RewardButtonsStep() {
  ScreenActions::Show(ButtonGetCoinx3, true);
  AnalyticsReports::StageDesign("success");
  AnalyticsReports::Design("Ad", "impression", "MoneyMore");
  AnalyticsReports::StageDesign("all");
}

void NewResultManager::ShowBanner() {
  ScreenActions::Show(CompleteFrame, true);
  GameAudio::PlaySE("clear");
}

engine::Routine NewResultManager::FullResult() {
  co_await engine::WaitForSeconds(0.25);
  ShowBanner();
  co_await engine::WaitForSeconds(0.5);
  ScreenActions::Show(CompleteText, true);
  ScreenActions::RequestInterstitial();
  co_await engine::WaitForSeconds(0.25);
  ShowRewardTexts();
  co_await engine::WaitForSeconds(0.25);
  RewardButtonsStep();
  co_await engine::WaitForSeconds(0.25);
  ScreenActions::Show(ButtonGetCoin, true);
}

// Shows the banner at 0.25 s, the text at 0.75 and the bar at 1.25. The amounts and buttons are
// left to CallOtherResultUI, and unlike FullResult no interstitial is requested here.
engine::Routine NewResultManager::BannerWithBar() {
  co_await engine::WaitForSeconds(0.25);
  ShowBanner();
  co_await engine::WaitForSeconds(0.5);
  ScreenActions::Show(CompleteText, true);
  co_await engine::WaitForSeconds(0.5);
  // The bar fills and chooses what follows; without one the short result follows at once.
  if (SpecialBar) {
    ScreenActions::Show(SpecialBar, true);
  } else {
    CallOtherResultUI();
  }
}

void NewResultManager::CallOtherResultUI() {
  // A bar scaled below half its width counts as absent, so the layout closes the gap just as it
  // does when the scene has no bar.
  if (!SpecialBar || SpecialBar->GetTransform().LocalScale().x < 0.5f) ApplyNoBarLayout();
  ScreenActions::Show(GemUI, true);
  ScreenActions::Show(ResultGroup, true);
  StartRoutine(ShortResult());
}

engine::Routine NewResultManager::ShortResult() {
  co_await engine::WaitForSeconds(0.2);
  ShowRewardTexts();
  co_await engine::WaitForSeconds(0.25);
  RewardButtonsStep();
  co_await engine::WaitForSeconds(0.25);
  ScreenActions::Show(ButtonGetCoin, true);
}

// Plays the whole sequence, banner included, since the stage 3 path has not shown it yet.
void NewResultManager::CallFullResult() {
  ApplyNoBarLayout();
  ScreenActions::Show(GemUI, true);
  ScreenActions::Show(ResultGroup, true);
  StartRoutine(FullResult());
}

void NewResultManager::ChestRoomCallFullResult() {
  ScreenActions::Show(ResultGroup, true);
  // Enters below the key check in SetUpCleared; going through that again would reopen the chest
  // room if three keys were still held.
  StartClearedResult();
}

void NewResultManager::GetCoin(int value) {
  if (rewardTaken_) return;
  // Set before anything is paid, so a second call returns without touching coins, buttons or the
  // reload.
  rewardTaken_ = true;
  float delay = 0.0f;
  // With a reward manager the amount is handed to it and its delay holds back the reload. Without
  // one the coins are added here at once, and zero or less adds nothing.
  if (CoinRewardManager* reward = coinRewardManager.Get()) {
    reward->ShowReward(value, kRewardStart, kRewardRadius);
    delay = reward->DelayToFinished();
  } else if (value > 0) {
    UserData::AddCoins(value);
  }
  GameAudio::PlaySE("gem_button");
  ScreenActions::Show(ButtonGetCoin, false);
  ScreenActions::Show(ButtonGetCoinx3, false);
  // The extra quarter second lets the reward finish before the scene goes away; with no reward
  // manager it is the whole wait.
  StartRoutine(ReloadAfter(delay + 0.25f));
}

void NewResultManager::GetCoinX3() { GetCoin(TripleReward()); }

// Used for both the label and the payment, so the two always agree.
int NewResultManager::TripleReward() const { return ClampedInt::Multiply(3, coinGet); }

engine::Routine NewResultManager::ReloadAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ScreenActions::ReloadGame();
}

void NewResultManager::Retry() {
  AnalyticsReports::Design("Ad", "click", "Retry");
  engine::Time::SetTimeScale(1.0f);
  // Takes back one key only if this run picked one up, so 2 becomes 1; the test above zero keeps
  // the count from going negative.
  if (outcome_.wasGetKey && UserData::KeyCount() > 0) UserData::SetKeyCount(UserData::KeyCount() - 1);
  ScreenActions::ReloadGame();
  ScreenActions::RequestInterstitial();
}

}  // namespace game
