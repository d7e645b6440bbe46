/*
 * Plays the title as a user would and checks what it shows against what it stores: upgrades bought
 * with coins or by video, the bonus stage offer, and the settings toggles. The profile is filled
 * before OpenScreens, since the screens read it while they are built. Taps then go through the
 * buttons, and the tests read the labels, sprites, profile and run state. Where a video is
 * involved, the channel's answer is set before the tap that asks for it.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/UIButton.h"
#include "meta/TitleStatusButton.h"
#include "profile/UserData.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

class TitleScreenTest : public ScreensFixture {
 protected:
  static constexpr const char* kButtons[] = {"Title/Status/Power", "Title/Status/Goal", "Title/Status/Item"};
  TitleStatusButton* Upgrade(const std::string& path) const { return On<TitleStatusButton>(path); }
  // The background's colour must be exactly white; a button with any tint counts as disabled.
  bool LooksEnabled(const std::string& path) const {
    return On<engine::UIButton>(path)->Target()->GetColor() == engine::Color::White();
  }
};

TEST_F(TitleScreenTest, ANewPlayerWithNoCoinsSeesEveryUpgradeGreyWithItsPrice) {
  OpenScreens();
  for (const char* path : kButtons) {
    const std::string button = path;
    EXPECT_TRUE(Shown(button + "/Price/CoinIcon")) << button;
    EXPECT_FALSE(Shown(button + "/Price/AdIcon")) << button;
    EXPECT_FALSE(LooksEnabled(button)) << button;
    EXPECT_EQ(TextOf(button + "/Price/CoinText"), "5");
  }
  TapOn("Title/Status/Power");  // looks disabled, and buys nothing
  EXPECT_FLOAT_EQ(UserData::DieEatValue(), 1.0f);
}

TEST_F(TitleScreenTest, CoinsBuyALevelAndEveryButtonFollowsTheNewBalance) {
  // The balance equals the price of the next power level, so this covers the edge where the coins
  // are just enough and nothing is left.
  UserData::SetCoins(11);
  // Each power level lowers the value by 0.05 from 1.0: 0.95 is level 2, and the purchase below
  // brings 0.9 and level 3.
  UserData::SetDieEatValue(0.95f);
  OpenScreens();
  EXPECT_EQ(TextOf("Title/Status/Power/Level"), "Lv2");
  EXPECT_EQ(TextOf("Title/Status/Power/Price/CoinText"), "11");
  EXPECT_TRUE(LooksEnabled("Title/Status/Goal"));  // 5 for the first goal level
  TapOn("Title/Status/Power");
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_NEAR(UserData::DieEatValue(), 0.9f, 1e-5);
  EXPECT_EQ(TextOf("Title/Status/Power/Level"), "Lv3");
  EXPECT_EQ(TextOf("Title/Status/Power/Price/CoinText"), "17");
  // The goal button was not tapped, yet it turns grey because the purchase used up the coins it
  // needed.
  EXPECT_FALSE(LooksEnabled("Title/Status/Goal"));
  EXPECT_EQ(sounds, std::vector<std::string>{"SE_status_btn"});
}

TEST_F(TitleScreenTest, LevelTextsPricesAndTheMaximum) {
  struct Case {
    float itemTime;
    const char* level;
    const char* price;
    float iconX;
  };
  // The level text is the item time less 3.75: 4.0 gives +0.25s and 6.0 gives +2.25s. At 6.25 the
  // text changes to MAX, and a dash stands in place of the price.
  for (const Case& sample : {Case{6.25f, "MAX", " \u2212 ", -40}, Case{6.0f, "+2.25s", "188", -35},
                             Case{4.0f, "+0.25s", "5", -15}, Case{4.5f, "+0.75s", "17", -25}}) {
    UserData::SetItemTime(sample.itemTime);
    UserData::SetCoins(1000);
    OpenScreens();
    EXPECT_EQ(TextOf("Title/Status/Item/Level"), sample.level) << sample.itemTime;
    EXPECT_EQ(TextOf("Title/Status/Item/Price/CoinText"), sample.price) << sample.itemTime;
    // The icon makes room for the price: it stands at -15 for one digit and moves 10 further left
    // for each extra digit, while the dash has its own place at -40.
    EXPECT_FLOAT_EQ(Find("Title/Status/Item/Price/CoinIcon")->GetTransform().LocalPosition().x, sample.iconX);
    // Open screens belong to the profile they were built from, so each case removes its set before
    // the next is built.
    engine::DestroyImmediate(screens);
  }
  UserData::SetItemTime(6.25f);
  OpenScreens();
  TapOn("Title/Status/Item");  // at the maximum nothing is bought, whatever the balance
  EXPECT_EQ(UserData::Coins(), 1000);
  EXPECT_FALSE(LooksEnabled("Title/Status/Item"));
}

TEST_F(TitleScreenTest, EveryPurchaseBurstsOnceAndFadesAway) {
  UserData::SetCoins(100);
  OpenScreens();
  const auto* burst = On<engine::UISprite>("Title/Status/Goal/Burst");
  // The second round shows that the burst can start again after it has faded.
  for (int purchase = 1; purchase <= 2; ++purchase) {
    TapOn("Title/Status/Goal");
    Advance(0.2);
    EXPECT_TRUE(burst->Visible()) << "purchase " << purchase;
    Advance(1.0);
    EXPECT_FALSE(burst->Visible()) << "purchase " << purchase << ": the burst stays on the button";
  }
}

TEST_F(TitleScreenTest, AFreeUpgradeByVideoCostsNothingAndComesOncePerVisit) {
  // A new player sees prices only, as the first test checks. With one play counted and no coins,
  // the buttons offer a video instead.
  UserData::SetPlayCount(1);
  Channel().answer = Answer::Fail;
  OpenScreens();
  EXPECT_TRUE(Shown("Title/Status/Goal/Price/AdIcon"));
  EXPECT_TRUE(LooksEnabled("Title/Status/Goal"));
  TapOn("Title/Status/Goal");  // the video fails: nothing changes
  EXPECT_FLOAT_EQ(UserData::GoalValue(), 0.0f);
  EXPECT_TRUE(Shown("Title/Status/Goal/Price/AdIcon"));

  Channel().answer = Answer::Success;
  TapOn("Title/Status/Goal");
  EXPECT_NEAR(UserData::GoalValue(), 0.1f, 1e-5);
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_EQ(TextOf("Title/Status/Goal/Level"), "X1.1");
  EXPECT_FALSE(Shown("Title/Status/Goal/Price/AdIcon"));
  EXPECT_FALSE(LooksEnabled("Title/Status/Goal"));
  EXPECT_TRUE(Shown("Title/Status/Power/Price/AdIcon"));  // the others still offer theirs
  TapOn("Title/Status/Goal");
  EXPECT_NEAR(UserData::GoalValue(), 0.1f, 1e-5);
  // These are the failed video and the successful one; the last tap asked for none.
  EXPECT_EQ(Channel().videosShown, 2);
}

TEST_F(TitleScreenTest, ABonusStageCannotStartUntilItsVideoSucceeded) {
  // The stage and the stage that shows the bonus are equal, which makes this a bonus stage.
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  ASSERT_TRUE(Run()->IsBonusStage());
  EXPECT_TRUE(Shown("Title/BonusUI"));
  // The upgrades are not switched off but moved sideways, far outside the 640 wide screen, and
  // return to 0 once the video has succeeded.
  EXPECT_FLOAT_EQ(Find("Title/Status")->GetTransform().LocalPosition().x, 2000.0f);
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);
  EXPECT_FALSE(Shown("Title/Stages"));

  Channel().answer = Answer::Fail;
  TapOn("Title/BonusUI/PlayBonus");
  // The play area ignores the tap while the run is in OtherUI, so a failed video does not open a
  // way into the stage.
  TapOn("Title/PlayArea");
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);
  EXPECT_TRUE(Shown("Title"));

  Channel().answer = Answer::Success;
  TapOn("Title/BonusUI/PlayBonus");
  EXPECT_EQ(Run()->state, GameManager::State::Waiting);
  EXPECT_FALSE(Shown("Title/BonusUI"));
  EXPECT_FLOAT_EQ(Find("Title/Status")->GetTransform().LocalPosition().x, 0.0f);
  TapOn("Title/PlayArea");
  EXPECT_FALSE(Shown("Title"));
}

TEST_F(TitleScreenTest, TurningTheBonusDownAdvancesTheBonusCountersAndReloads) {
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  TapOn("Title/BonusUI/NoThanks");
  AdvanceFrames(1);
  // The stage itself stays at 5; only the next bonus moves on, from 5 to 10, just as when a bonus
  // stage is skipped during the run.
  EXPECT_EQ(UserData::Stage(), 5);
  EXPECT_EQ(UserData::CountStageBonus(), 1);
  EXPECT_EQ(UserData::StageShowBonus(), 10);
  EXPECT_EQ(UserData::IsStageJump(), 1);
  EXPECT_EQ(reloads, 1);
}

TEST_F(TitleScreenTest, ClosingSettingsOnAnOpenBonusOfferKeepsTheRunWaitingForTheVideo) {
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  TapOn("Title/SettingButton");
  EXPECT_TRUE(Shown("Title/SettingPanel"));
  EXPECT_FALSE(Shown("Title/BonusUI"));
  Advance(0.3);  // the frame has grown in
  TapOn("Title/SettingPanel/Frame/Close");
  Advance(0.5);
  EXPECT_FALSE(Shown("Title/SettingPanel"));
  EXPECT_TRUE(Shown("Title/BonusUI"));
  // Open settings hold the run in OtherUI too. Closing them must not release it to Waiting here,
  // or the play area would start the bonus stage without its video.
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);
}

TEST_F(TitleScreenTest, SettingsTogglesFlipTheirFlagAndSprite) {
  OpenScreens();
  TapOn("Title/SettingButton");
  Advance(0.3);
  const std::string row = "Title/SettingPanel/Frame/";
  TapOn(row + "SoundRow/Sound");
  TapOn(row + "VibrateRow/Vibrate");
  // The two flags have opposite senses: switching sound off sets the mute flag, while switching
  // vibration off clears its flag. Both show the same off sprite, and the music row, which was not
  // tapped, keeps the on sprite.
  EXPECT_TRUE(UserData::IsMute());
  EXPECT_FALSE(UserData::IsVibrate());
  EXPECT_EQ(On<engine::UISprite>(row + "SoundRow/Sound")->SpriteName(), "btn_off");
  EXPECT_EQ(On<engine::UISprite>(row + "VibrateRow/Vibrate")->SpriteName(), "btn_off");
  EXPECT_EQ(On<engine::UISprite>(row + "MusicRow/Music")->SpriteName(), "btn_on");
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);
}

}  // namespace
}  // namespace game
