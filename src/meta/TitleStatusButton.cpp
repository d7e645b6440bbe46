/*
 * Runs one upgrade button from price display to purchase. UpdateCoinNeed derives price, texts and
 * icons from the profile, and the visible ad icon then decides what a press does: pay coins at
 * once, or go through the video and upgrade when it completes. Both ways end in ApplyStep, a
 * refresh, the effect and the report. Subclasses supply the value, step, limits and labels.
 */
#include "meta/TitleStatusButton.h"

#include <algorithm>

#include "ads/AdManager.h"
#include "audio/GameAudio.h"
#include "ads/AnalyticsReports.h"
#include "ads/TBRewardAd.h"
#include "app/Define.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

void TitleStatusButton::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("LevelText", LevelText);
  visitor.Field("CoinText", CoinText);
  visitor.Field("CoinIcon", CoinIcon);
  visitor.Field("AdIcon", AdIcon);
  visitor.Field("OtherButtons", OtherButtons);
  visitor.Field("openEffect", openEffect);
}

void TitleStatusButton::Start() {
  UpdateCoinNeed();
  if (GameManager* run = GameManager::Instance()) {
    // This handler is not removed on destroy, so it holds a Ref and checks it instead of capturing
    // a bare this.
    engine::Ref<TitleStatusButton> self(this);
    run->OnGameStart.Add([self] {
      if (self) self->GetObject().SetActive(false);
    });
  }
}

void TitleStatusButton::OnDestroy() {
  ButtonAssistant::OnDestroy();
  // The video handler captures this directly, so it must not outlive the button.
  AdManager::RewardVideoComplete.Remove(videoToken_);
}

// Shifts the icon 10 units further left per digit: 5 gives -15, 25 gives -25, 120 gives -35, and
// from 1000 on it stays at -45.
float TitleStatusButton::CoinIconX(int price) {
  if (price <= 9) return -15.0f;
  if (price <= 99) return -25.0f;
  if (price <= 999) return -35.0f;
  return -45.0f;
}

void TitleStatusButton::UpdateCoinNeed() {
  // Clamped so that a level beyond the price table uses its last price and a negative index its
  // first.
  const int index = std::clamp(LevelIndex(), 0, static_cast<int>(Define::STATUS_PRICE.size()) - 1);
  CoinNeed = Define::STATUS_PRICE[index];
  if (CoinText) CoinText->SetText(std::to_string(CoinNeed));
  if (LevelText) LevelText->SetText(LevelLabel());
  ScreenActions::SetLocalX(CoinIcon, CoinIconX(CoinNeed));
  // Checked after the normal texts are set, because the maximum look overwrites the price, label
  // and icon position.
  if (IsMax()) {
    ScreenActions::Show(AdIcon, false);
    ScreenActions::Show(CoinIcon, true);
    SetLook(false);
    if (CoinText) CoinText->SetText(" \u2212 ");
    ScreenActions::SetLocalX(CoinIcon, -40.0f);
    if (LevelText) {
      LevelText->SetText("MAX");
      LevelText->SetFontSize(static_cast<int>(kMaxLevelFontSize));
    }
    return;
  }
  // After a video upgrade this block is skipped, so the button goes grey even if the coins would
  // suffice. Before that, too few coins bring up the ad icon, but not until the play count is
  // above zero.
  if (!WasViewAds) {
    if (UserData::Coins() >= CoinNeed) return SetLook(true);
    if (UserData::PlayCount() > 0) {
      SetLook(true);
      ScreenActions::Show(CoinIcon, false);
      ScreenActions::Show(AdIcon, true);
      AnalyticsReports::Design("Ad", "impression", VideoPlacement());
      return;
    }
  }
  ScreenActions::Show(AdIcon, false);
  ScreenActions::Show(CoinIcon, true);
  SetLook(false);
}

void TitleStatusButton::SetLook(bool enabled) {
  engine::UIButton* button = _button.Get();
  if (button == nullptr) return;
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  const engine::Color look = enabled ? engine::Color::White() : grey;
  button->SetDefaultColor(look);
  button->SetHoverColor(look);
  // An enabled button turns half transparent while pressed; a grey one shows no change.
  button->SetPressedColor(enabled ? engine::Color{1.0f, 1.0f, 1.0f, 0.5f} : grey);
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetColor(look);
  // The price says at a glance whether it can be paid: full white, or greyed with its coin.
  const engine::Color price = enabled ? engine::Color::White() : kUnaffordablePrice;
  if (CoinText) CoinText->SetColor(price);
  if (engine::UISprite* coin = CoinIcon ? CoinIcon->GetComponent<engine::UISprite>() : nullptr) coin->SetColor(price);
}

bool TitleStatusButton::AdIconShown() const { return AdIcon && AdIcon->ActiveSelf(); }

void TitleStatusButton::OnClick() {
  AnalyticsReports::Design("User-Processes", "click", ClickPosition());
  if (!AdIconShown()) return Rewardcallback();
  engine::Ref<TitleStatusButton> self(this);
  // The answer may come after the button is gone, hence the Ref. Rewardcallback still finds the ad
  // icon shown and takes its video branch.
  TBRewardAd::Instance().ShowRV(VideoPlacement(), [self] {
    if (self) self->Rewardcallback();
  });
}

void TitleStatusButton::Rewardcallback() {
  ButtonAssistant::OnClick();
  if (WasViewAds) return;
  if (AdIconShown()) {
    // A token of 0 means not subscribed. Repeated presses before the result therefore share one
    // handler, and one video cannot upgrade twice.
    if (videoToken_ == 0) {
      videoToken_ = AdManager::RewardVideoComplete.Add([this](bool isSuccess) { OnVideoComplete(isSuccess); });
    }
    if (AdManager* manager = AdManager::Instance()) manager->ShowRewardVideo();
    return;
  }
  // The grey look does not block presses, so price and limit are checked again here.
  if (UserData::Coins() < CoinNeed || !CanBuy()) return;
  {
    // The price and the upgrade are stored together or not at all.
    engine::Prefs::Batch purchase;
    UserData::SetCoins(UserData::Coins() - CoinNeed);
    ApplyStep();
  }
  UpdateCoinNeed();
  // The balance is shared, so a purchase here can make the neighbours unaffordable.
  for (const engine::Ref<TitleStatusButton>& other : OtherButtons) {
    if (other) other->UpdateCoinNeed();
  }
  PlayOpenEffect();
  GameAudio::PlaySE("SE_status_btn");
  // LevelIndex already reflects the new value, and adding 1 turns it into a level counted from
  // one: the first upgrade moves index 0 to 1 and reports 2.
  ReportUpgrade(LevelIndex() + 1);
}

void TitleStatusButton::OnVideoComplete(bool isSuccess) {
  AdManager::RewardVideoComplete.Remove(videoToken_);
  videoToken_ = 0;
  if (isSuccess) VideoUpgrade();
}

void TitleStatusButton::VideoUpgrade() {
  // Set before UpdateCoinNeed so that the refresh drops the ad icon instead of offering another
  // video. No coins change hands, so the other buttons need no refresh.
  WasViewAds = true;
  ApplyStep();
  UpdateCoinNeed();
  PlayOpenEffect();
  GameAudio::PlaySE("SE_status_btn");
  ReportUpgrade(LevelIndex() + 1);
}

void TitleStatusButton::ApplyStep() { SetValue(Value() + Step()); }

void TitleStatusButton::PlayOpenEffect() const {
  if (OpenEffect* effect = openEffect.Get()) effect->PlayParticleOnly();
}

}  // namespace game
