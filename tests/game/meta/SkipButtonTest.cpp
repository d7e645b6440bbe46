/*
 * Taps the run's skip button on the built screens and checks the stage counters, the run's state
 * and the counted scene reloads. Values set in the profile come before OpenScreens, which builds
 * the screens from them. A skip goes through the video channel, whose answer decides whether the
 * stage moves.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "profile/UserData.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

class SkipButtonTest : public ScreensFixture {};

TEST_F(SkipButtonTest, ASkipAdvancesTheStageWithoutCoinsAndAFailedVideoLeavesTheRunGoing) {
  OpenScreens();
  Run()->GameStart();
  Channel().answer = Answer::Fail;
  TapOn("Run/SkipButton");
  AdvanceFrames(1);
  EXPECT_EQ(UserData::Stage(), 1);
  EXPECT_EQ(reloads, 0);
  EXPECT_EQ(Run()->state, GameManager::State::Playing);

  // The failed video left the same run in play, so this tap needs no second GameStart.
  Channel().answer = Answer::Success;
  TapOn("Run/SkipButton");
  AdvanceFrames(1);
  EXPECT_EQ(UserData::Stage(), 2);
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_EQ(reloads, 1);
}

TEST_F(SkipButtonTest, SkippingABonusStageMovesOnlyTheBonusCounters) {
  UserData::SetStage(5);
  UserData::SetStageShowBonus(5);
  OpenScreens();
  TapOn("Title/BonusUI/PlayBonus");  // the offer covers the skip button until its video
  TapOn("Run/SkipButton");
  AdvanceFrames(1);
  EXPECT_EQ(UserData::Stage(), 5);
  EXPECT_EQ(UserData::CountStageBonus(), 1);
  EXPECT_EQ(UserData::StageShowBonus(), 10);
  EXPECT_EQ(UserData::IsStageJump(), 1);
  EXPECT_EQ(reloads, 1);
}

TEST_F(SkipButtonTest, AClearedRunCannotBeSkippedAsWell) {
  OpenScreens();
  Run()->GameStart();
  Run()->End(true, 2.0f);
  AdvanceFrames(1);
  EXPECT_FALSE(Shown("Run/SkipButton"));
  // The clear moved the stage from 1 to 2; a skip counted as well would give 3.
  EXPECT_EQ(UserData::Stage(), 2);
}

}  // namespace
}  // namespace game
