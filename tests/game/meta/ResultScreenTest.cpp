/*
 * Follows a run from its end to the reload of the title: the reward shown, the tap that claims it,
 * the coins paid and the number of reloads. EndRun plays a run to a visible result, and the tests
 * then tap buttons and step time to catch the moments just before and after a payment or reload.
 * The answer set on the video channel before a tap decides whether the video succeeds, fails or
 * stays open until the test calls heldSuccess.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "meta/NewResultManager.h"
#include "profile/UserData.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

class ResultScreenTest : public ScreensFixture {
 protected:
  // A run on stage 1 that ends with these gems and multiplier; the result is up 1.6 s later.
  void EndRun(bool isClear, int gems, float multiplier) {
    OpenScreens();
    Run()->GameStart();
    Run()->Set_coin(gems);
    Run()->SetxTime(multiplier);
    Run()->End(isClear, 0.0f);
    Advance(1.6);
  }
};

TEST_F(ResultScreenTest, TheTripleRewardPaysThreeTimesTheRoundedReward) {
  // 3 x 2.5 = 7.5 is rounded to 8 first and tripled afterwards, giving 24; tripling before
  // rounding would give 22.5.
  EndRun(true, 3, 2.5f);
  EXPECT_EQ(TextOf("Result/Group/Score/Total/Text"), "+8");
  EXPECT_EQ(TextOf("Result/Group/GetCoin/Text"), "+8");
  EXPECT_EQ(TextOf("Result/Group/GetCoinX3/Text"), "+24");
  EXPECT_EQ(TextOf("Result/Group/Score/Times"), "X2.5");
  EXPECT_EQ(TextOf("Result/Group/Score/Gems/Text"), "3");
  EXPECT_FLOAT_EQ(Find("Result/Group/GetCoinX3")->GetTransform().LocalPosition().y, -215.0f);
  EXPECT_EQ(UserData::PlayCount(), 1);

  Channel().answer = Answer::Fail;
  TapOn("Result/Group/GetCoinX3");
  EXPECT_TRUE(Shown("Result/Group/GetCoinX3"));  // a failed video changes nothing
  Channel().answer = Answer::Success;
  TapOn("Result/Group/GetCoinX3");
  EXPECT_FALSE(Shown("Result/Group/GetCoin"));
  // The coins are in at 2.2 s, while the reload is due at 2.1 + 0.25 = 2.35 s, so the two checks
  // fall on either side of it.
  Advance(2.2);
  EXPECT_EQ(UserData::Coins(), 24);
  EXPECT_EQ(reloads, 0);
  Advance(0.2);  // the effect's 2.1 s and a quarter second
  EXPECT_EQ(reloads, 1);
}

TEST_F(ResultScreenTest, NoGemsPayNothingAndReloadAQuarterSecondLater) {
  EndRun(true, 0, 5.0f);
  EXPECT_EQ(TextOf("Result/Group/GetCoin/Text"), "+0");
  TapOn("Result/Group/GetCoin");
  // With nothing to pay, the wait is only the quarter second: 0.2 s is too early and 0.3 s is past
  // it.
  Advance(0.2);
  EXPECT_EQ(reloads, 0);
  Advance(0.1);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(UserData::Coins(), 0);
}

TEST_F(ResultScreenTest, TheRewardIsPaidOnceWhateverIsTappedAfter) {
  EndRun(true, 4, 1.0f);
  Channel().answer = Answer::Hold;
  TapOn("Result/Group/GetCoinX3");  // the video is still playing
  TapOn("Result/Group/GetCoin");
  // The plain reward has already been claimed, so the late video must not add 12 to the 4 coins.
  Channel().heldSuccess();
  Advance(3.0);
  EXPECT_EQ(UserData::Coins(), 4);
}

TEST_F(ResultScreenTest, RapidTapsPayOnceAndAVideoEndingAfterTheReloadPaysNothing) {
  EndRun(true, 4, 1.0f);
  Channel().answer = Answer::Hold;
  TapOn("Result/Group/GetCoinX3");
  TapOn("Result/Group/GetCoin", 2);
  TapOn("Result/Group/GetCoin");
  Advance(2.5);
  // The reload has to have happened before the held video ends, or the rest would not test a late
  // ending.
  ASSERT_EQ(reloads, 1);
  EXPECT_EQ(UserData::Coins(), 4);
  Channel().heldSuccess();  // the tripled reward's video ends on the next title
  Advance(3.0);
  EXPECT_EQ(UserData::Coins(), 4);
  EXPECT_EQ(reloads, 1);
}

TEST_F(ResultScreenTest, RetryAfterAKeyPickupTakesTheKeyBackAndKeepsTheStage) {
  OpenScreens();
  Run()->GameStart();
  Run()->AddKey();
  // Long enough for the key to land and be counted, so the retry has a key to take back.
  Advance(1.3);
  ASSERT_EQ(UserData::KeyCount(), 1);
  Run()->End(false, 0.0f);
  Advance(1.0);
  EXPECT_TRUE(Shown("Result/Failed"));
  EXPECT_FALSE(Shown("Result/Failed/Retry"));
  // The retry button is still hidden 1.0 s after the failure and can be tapped at 2.1 s.
  Advance(1.1);
  TapOn("Result/Failed/Retry");
  AdvanceFrames(1);
  EXPECT_EQ(UserData::KeyCount(), 0);
  EXPECT_EQ(UserData::Stage(), 1);
  EXPECT_EQ(reloads, 1);
}

TEST_F(ResultScreenTest, AFailedBonusStageWaitsForItsButton) {
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  Run()->state = GameManager::State::Waiting;
  Run()->GameStart();
  Run()->End(false, 0.0f);
  // Three seconds pass without a reload, which shows that only the tap moves the game on.
  Advance(3.0);
  EXPECT_TRUE(Shown("Result/BonusFailed"));
  EXPECT_FALSE(Shown("Result/Failed"));
  EXPECT_EQ(reloads, 0);
  TapOn("Result/BonusFailed/Next");
  AdvanceFrames(1);
  EXPECT_EQ(reloads, 1);
}

TEST_F(ResultScreenTest, TheClearBannerLightsOneLetterEveryTenFrames) {
  EndRun(true, 1, 1.0f);
  const std::string first = TextOf("Result/Banner/Text");
  // The highlight is a colour code inside the label's text, so moving it one letter on changes the
  // string.
  AdvanceFrames(10);
  const std::string second = TextOf("Result/Banner/Text");
  EXPECT_NE(first, second);
  EXPECT_NE(second.find("[ffd52d]"), std::string::npos);
}

}  // namespace
}  // namespace game
