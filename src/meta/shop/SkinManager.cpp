/*
 * Runs the skin shop: its slide in and out, its pages, and the two ways to spend or earn coins in
 * it. ShowSkin starts the tweens, and a routine finishes the job once they have run. UnlockSkin
 * has RandomSkinUnlock store the purchase first, then plays it back through Roulette and
 * RevealPrize. Selections and unlocks reach the slots as events. While a roulette or a coin payout
 * runs, busy_ turns further requests away, and SetLockTouch shows the lock and refreshes the
 * buttons.
 */
#include "meta/shop/SkinManager.h"

#include <fmt/format.h>

#include "ads/AnalyticsReports.h"
#include "ads/CustomVibration.h"
#include "app/Define.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "meta/ScreenActions.h"
#include "meta/shop/RandomSkinUnlock.h"
#include "meta/shop/SkinButtonGetCoin.h"
#include "meta/shop/SkinButtonUnlockRandom.h"
#include "meta/shop/SkinPreview3D.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {
namespace {

constexpr float kUnlockButtonX = -155.0f;
constexpr float kCoinButtonBesideX = 200.0f;
constexpr float kCoinButtonAloneX = 0.0f;
// Where the snapped page's local x says which page it is (pages stand 800 apart).
constexpr float kThirdPageFromX = 801.0f;
constexpr float kSecondPageFromX = 1.0f;

}  // namespace

REGISTER_COMPONENT(SkinManager);

void SkinManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("mainMovingTw", mainMovingTw);
  visitor.Field("CharSkinGroup", CharSkinGroup);
  visitor.Field("DotList", DotList);
  visitor.Field("Arrows", Arrows);
  visitor.Field("coinRewardManager", coinRewardManager);
  visitor.Field("UnlockRandomButton", UnlockRandomButton);
  visitor.Field("GetCoinButton", GetCoinButton);
  visitor.Field("UnlockPriceText", UnlockPriceText);
  visitor.Field("LockTouch", LockTouch);
  visitor.Field("BackTween", BackTween);
  visitor.Field("ButtonClose", ButtonClose);
  visitor.Field("TagLabelList", TagLabelList);
  visitor.Field("TitleObject", TitleObject);
  visitor.Field("LoopTime", LoopTime);
}

void SkinManager::Start() {
  skinPreview = GetObject().GetComponent<SkinPreview3D>();
  if (CharSkinGroup) CharaSkinCOC = CharSkinGroup->GetComponent<engine::UIScrollView>();
  if (engine::UIScrollView* grid = CharaSkinCOC.Get()) {
    snappedToken_ = grid->OnSnapped.Add([this](int child) { CharaDragFinished(child); });
  }
  // The scene's sun lives outside the screens' prefab: the first light is the main one.
  if (!mainLight) mainLight = engine::FindObjectOfType<engine::Light>();
  // Read before the shop can dim the light, since closing puts this value back.
  if (const engine::Light* light = mainLight.Get()) closedLightIntensity_ = light->Intensity();
  if (Define::IsIphoneX() && mainMovingTw) mainMovingTw->SetTo({0.0f, Define::IPHONE_X_TOP_Y, 0.0f});
  ShowPrice();
  run_ = GameManager::Instance();
  if (GameManager* run = run_.Get()) {
    // The handler holds a Ref and checks it, so a game start after the shop is destroyed does
    // nothing.
    engine::Ref<SkinManager> self(this);
    gameStartToken_ = run->OnGameStart.Add([self] {
      if (self) self->GameStart();
    });
  }
}

void SkinManager::OnDestroy() {
  if (engine::UIScrollView* grid = CharaSkinCOC.Get()) grid->OnSnapped.Remove(snappedToken_);
  // At a scene reload the run controller may already be gone: then so is its event.
  if (GameManager* run = run_.Get()) run->OnGameStart.Remove(gameStartToken_);
}

void SkinManager::GameStart() { engine::Destroy(&GetObject()); }

void SkinManager::ShowSkin(bool show) {
  // A pending finish from the previous call must not run. After a quick close and reopen,
  // FinishClosing would otherwise hide the open shop and put the run back to Waiting.
  engine::RoutineScheduler::Stop(slide_);
  if (show) {
    AnalyticsReports::Design("User-Processes", "click", "Shop");
    if (BackTween) {
      BackTween->GetObject().SetActive(true);
      BackTween->PlayForward();
    }
    if (mainMovingTw) {
      mainMovingTw->GetObject().SetActive(true);
      mainMovingTw->PlayForward();
    }
    SetRunState(true);
    UpdatePageIndex(PageIndex_Chara);
    SetTitleObjectsShown(false);
    SetLightIntensity(kOpenLightIntensity);
    if (skinPreview) skinPreview->ScaleUpCharaWhenOpenSkinFirstTime();
    // Called for its refresh too: the balance may have changed since the last visit, and this
    // works out again whether the unlock looks affordable.
    SetLockTouch(false);
    slide_ = StartRoutine(FinishOpening());
    return;
  }
  if (BackTween) BackTween->PlayReverse();
  if (mainMovingTw) mainMovingTw->PlayReverse();
  ScreenActions::Show(ButtonClose, false);
  ScreenActions::Show(LockTouch, false);
  if (skinPreview) skinPreview->HidePreview();
  SetLightIntensity(closedLightIntensity_);
  slide_ = StartRoutine(FinishClosing());
}

// The close button appears only after the slide, and then the worn skin is selected, which loads
// its preview and marks its slot.
engine::Routine SkinManager::FinishOpening() {
  co_await engine::WaitForSeconds(SlideSeconds());
  ScreenActions::Show(ButtonClose, true);
  SelectCharaSkin(UserData::CharaSkinIdx(), false);
}

engine::Routine SkinManager::FinishClosing() {
  // The extra 0.1 s lets the reverse tweens end before their objects are switched off: a 0.3 s
  // slide waits 0.4 s. The title objects and the Waiting state come back only after that.
  co_await engine::WaitForSeconds(SlideSeconds() + 0.1f);
  ScreenActions::Show(mainMovingTw, false);
  ScreenActions::Show(BackTween, false);
  SetTitleObjectsShown(true);
  SetRunState(false);
}

// Without the tween there is nothing to wait for, so opening finishes after a zero wait.
float SkinManager::SlideSeconds() const { return mainMovingTw ? mainMovingTw->Duration() : 0.0f; }

void SkinManager::SetRunState(bool shopOpen) {
  if (GameManager* run = run_.Get()) {
    run->state = shopOpen ? GameManager::State::OtherUI : GameManager::State::Waiting;
  }
}

void SkinManager::SetTitleObjectsShown(bool shown) {
  for (const engine::Ref<engine::Object>& object : TitleObject) ScreenActions::Show(object, shown);
}

void SkinManager::SetLightIntensity(float intensity) {
  if (engine::Light* light = mainLight.Get()) light->SetIntensity(intensity);
}

// Roulette stops (isAnim) move only the highlight; the preview loads just for a final selection,
// not for each stop passed.
void SkinManager::SelectCharaSkin(int idx, bool isAnim) {
  if (!isAnim && skinPreview) skinPreview->ShowCharaIdx(idx);
  OnSelectCharaSkin.Raise(idx, isAnim);
}

void SkinManager::UnlockSkin() {
  // A second tap before the lock shows (taps of one frame) must not pay twice.
  if (busy_) return;
  const std::optional<RandomSkinUnlock::Outcome> outcome = RandomSkinUnlock::Buy(LoopTime);
  if (!outcome) return;
  // Buy has already stored the raised price, so the label shows what the next unlock will cost.
  ShowPrice();
  // With one skin left there is nothing to spin for: the prize is revealed at once, and both
  // buttons go because no normal skin remains to buy.
  if (outcome->wasLastNormalSkin) {
    RevealPrize(outcome->prize);
    ShowMenuType(MenuType::None);
    return;
  }
  SetLockTouch(true);
  StartRoutine(Roulette(outcome->rouletteFrames, outcome->prize));
}

// The prize is already stored; the roulette only plays it back, and ends on it whatever its
// frames (a prefab may give none).
engine::Routine SkinManager::Roulette(std::vector<int> frames, int prize) {
  busy_ = true;
  // The default 12 stops at 0.15 s each take about 1.8 s.
  for (const int skin : frames) {
    SelectCharaSkin(skin, true);
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
    co_await engine::WaitForSeconds(kRouletteFrameSeconds);
  }
  RevealPrize(prize);
  busy_ = false;
  // Comes after the purchase and the reveal, so the unlock button's look follows the reduced
  // balance and the new price.
  SetLockTouch(false);
}

// The unlock event must go first. A slot still marked locked ignores a selection that is not
// animated, so the reverse order would lose the prize's own selection event.
void SkinManager::RevealPrize(int prize) {
  OnUnlockedCharaSkin.Raise(prize);
  SelectCharaSkin(prize, false);
}

// With a CoinRewardManager the shop stays locked for as long as its effect reports; without one
// the 30 coins are added directly and the wait is zero.
void SkinManager::GetCoin() {
  if (busy_) return;
  SetLockTouch(true);
  float seconds = 0.0f;
  if (CoinRewardManager* coins = coinRewardManager.Get()) {
    coins->ShowReward(kVideoCoins, glm::vec3(0.0f), 100.0f);
    seconds = coins->DelayToFinished();
  } else {
    UserData::AddCoins(kVideoCoins);
  }
  StartRoutine(ReleaseAfterCoins(seconds));
}

engine::Routine SkinManager::ReleaseAfterCoins(float seconds) {
  busy_ = true;
  co_await engine::WaitForSeconds(seconds);
  busy_ = false;
  SetLockTouch(false);
}

void SkinManager::ShowPrice() {
  if (UnlockPriceText) UnlockPriceText->SetText(fmt::format("{}", UserData::UnlockCharaPrice()));
}

// The page comes from the child's position, not its index. With pages at 0, 800 and 1600, x = 800
// is above 1 but not above 801, so it gives page 1, and 1600 gives page 2. A missing grid or an
// index out of range leaves the page as it was.
void SkinManager::CharaDragFinished(int childIndex) {
  const engine::Transform* pages = CharaSkinCOC ? CharaSkinCOC->Content() : nullptr;
  if (pages == nullptr || childIndex < 0 || childIndex >= static_cast<int>(pages->ChildCount())) return;
  const float x = pages->GetChild(childIndex).LocalPosition().x;
  UpdatePageIndex(x > kThirdPageFromX ? 2 : x > kSecondPageFromX ? 1 : 0);
}

void SkinManager::UpdatePageIndex(int index) {
  PageIndex_Chara = index;
  for (int page = 0; page < static_cast<int>(TagLabelList.size()); ++page) ScreenActions::Show(TagLabelList[page], page == index);
  // The arrows are handled only as a pair, left one first. Page 0 hides the left arrow and page 2
  // the right one.
  if (Arrows.size() == 2) {
    ScreenActions::Show(Arrows[0], index > 0);
    ScreenActions::Show(Arrows[1], index < kPages - 1);
  }
  // Both buttons belong to the first page, and only while a normal skin is still locked; the other
  // pages show neither.
  const bool offersUnlock = index == 0 && UserData::IsUnlockedAllNormalSkin() != 1;
  ShowMenuType(offersUnlock ? MenuType::UnlockAndCoin : MenuType::None);
  UpdateDot(index);
}

// LockTouch is not a layout, so it leaves the buttons as they are.
void SkinManager::ShowMenuType(MenuType type) {
  if (type == MenuType::LockTouch) return;
  const auto place = [](auto& button, float x, bool shown) {
    if (!button) return;
    // A hidden button keeps its old x, as it is placed again whenever it is shown.
    if (shown) ScreenActions::SetLocalX(&button->GetObject(), x);
    button->GetObject().SetActive(shown);
  };
  const bool unlock = type == MenuType::UnlockAndCoin;
  const bool coin = type == MenuType::UnlockAndCoin || type == MenuType::OnlyCoin;
  place(UnlockRandomButton, kUnlockButtonX, unlock);
  place(GetCoinButton, unlock ? kCoinButtonBesideX : kCoinButtonAloneX, coin);
  // Counted on each call that shows the coin button, so returning to the first page reports
  // another impression.
  if (coin) AnalyticsReports::Design("Ad", "impression", "EarnMoney");
}

void SkinManager::UpdateDot(int pageIdx) {
  for (int dot = 0; dot < static_cast<int>(DotList.size()); ++dot) {
    if (engine::UISprite* sprite = DotList[dot].Get()) sprite->SetSpriteName(dot == pageIdx ? "icon_pageon" : "icon_pageoff");
  }
}

void SkinManager::CenteringCharaPage(int index) {
  // Past the first or last page the grid refuses with its own warning, and the page stays.
  if (engine::UIScrollView* grid = CharaSkinCOC.Get()) grid->SnapTo(index);
}

// The arrows only ask the grid to move. PageIndex_Chara changes later, when the grid's snapped
// event reaches CharaDragFinished.
void SkinManager::OnButtonRightClicked() { CenteringCharaPage(PageIndex_Chara + 1); }
void SkinManager::OnButtonLeftClicked() { CenteringCharaPage(PageIndex_Chara - 1); }

void SkinManager::SetLockTouch(bool isLock) {
  ScreenActions::Show(LockTouch, isLock);
  if (GetCoinButton) GetCoinButton->SetEnableUnlockButton(!isLock);
  if (UnlockRandomButton) {
    // Releasing the lock does not by itself enable the unlock: with 100 coins and a price of 130
    // it stays half transparent.
    const bool affordable = UserData::Coins() >= UserData::UnlockCharaPrice();
    UnlockRandomButton->SetEnableUnlockButton(!isLock && affordable && UserData::IsUnlockedAllNormalSkin() != 1);
  }
}

}  // namespace game
