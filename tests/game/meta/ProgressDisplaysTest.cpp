/*
 * Covers three displays of progress: the title's strip of five stages, the gauge shown in the run,
 * and the timer of a picked-up item. Each test puts the stage numbers it needs into the profile
 * before OpenScreens, then reads sprite names, colours, fill amounts and label texts by widget
 * path. The timer test moves time on in steps chosen around the 4 s duration.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/Define.h"
#include "engine/ui/UISprite.h"
#include "meta/ItemStatus.h"
#include "profile/UserData.h"
#include "run/StageConfig.h"

namespace game {
namespace {

class ProgressDisplaysTest : public ScreensFixture {};

TEST_F(ProgressDisplaysTest, TheStageStripShowsTheGroupOfFive) {
  struct Case {
    int stage;
    std::vector<std::string> labels;
    int current;
  };
  for (const Case& sample : {Case{5, {"1", "2", "3", "4", "5"}, 4}, Case{6, {"6", "7", "8", "9", "10"}, 0},
                             Case{7, {"6", "7", "8", "9", "10"}, 1}, Case{10, {"6", "7", "8", "9", "10"}, 4}}) {
    UserData::SetStage(sample.stage);
    // The bonus stage is kept one ahead of the current stage, because the strip is hidden when the
    // two are equal, as the end of this test shows.
    UserData::SetStageShowBonus(sample.stage + 1);
    OpenScreens();
    for (int slot = 0; slot < 5; ++slot) {
      const std::string path = "Title/Stages/Slot" + std::to_string(slot);
      EXPECT_EQ(TextOf(path + "/Label"), sample.labels[slot]) << sample.stage;
      auto* frame = On<engine::UISprite>(path);
      // Slots before the current one are lit and only the current one is tinted: for stage 7, slot
      // 0 is lit, slot 1 is tinted and slots 2 to 4 are neither.
      EXPECT_EQ(frame->SpriteName() == "icon_stage_on", slot < sample.current) << sample.stage << " " << slot;
      EXPECT_EQ(frame->GetColor() == Define::HexToColor("ff6cea"), slot == sample.current) << sample.stage;
    }
    engine::DestroyImmediate(screens);
  }
  // The last sample left the stage at 10, so it now equals the bonus stage.
  UserData::SetStageShowBonus(10);
  OpenScreens();
  EXPECT_FALSE(Shown("Title/Stages"));
}

TEST_F(ProgressDisplaysTest, TheGaugeFindsALateStageAndShowsTheStageOnceTheRunStarts) {
  UserData::SetStage(7);
  UserData::SetStageShowBonus(10);
  OpenScreens();
  EXPECT_FALSE(Shown("Run/Progress/Group"));
  AdvanceFrames(2);
  engine::Object* stage = engine::Object::Create("stage_7");
  stage->AddComponent<StageConfig>()->GoalZ = 400.0f;
  AdvanceFrames(3);
  Run()->GameStart();
  AdvanceFrames(1);
  EXPECT_TRUE(Shown("Run/Progress/Group"));
  EXPECT_EQ(TextOf("Run/Progress/Group/Stage/Text"), "7");
  EXPECT_FALSE(Shown("Run/Progress/Group/Bonus"));
  EXPECT_FALSE(Shown("Title/Stages"));
  EXPECT_FLOAT_EQ(On<engine::UISprite>("Run/Progress/Group/Fill")->FillAmount(), 0.0f);
}

TEST_F(ProgressDisplaysTest, TheItemTimerPopsInDrainsAndLeaves) {
  OpenScreens();
  Run()->CountDownStatus(4.0f, 1);
  AdvanceFrames(1);
  EXPECT_TRUE(Shown("Run/ItemStatus"));
  EXPECT_EQ(On<engine::UISprite>("Run/ItemStatus/Icon")->SpriteName(), "gauge_item_icon_2");
  EXPECT_EQ(On<engine::UISprite>("Run/ItemStatus/Frame/Fill")->GetColor(), Define::HexToColor("F95448"));
  Advance(2.1);
  // 2.1 s out of 4 s would leave 1 - 2.1 / 4 = 0.475, within the tolerance.
  const float half = On<engine::UISprite>("Run/ItemStatus/Frame/Fill")->FillAmount();
  EXPECT_NEAR(half, 0.5f, 0.05f);
  Run()->CountDownStatus(4.0f, 0);  // a second item starts the timer afresh
  // By now 5.1 s have passed since the first item, so a timer that had not restarted would be
  // gone.
  Advance(3.0);
  EXPECT_TRUE(Shown("Run/ItemStatus"));
  Advance(1.3);
  EXPECT_FALSE(Shown("Run/ItemStatus"));
}

}  // namespace
}  // namespace game
