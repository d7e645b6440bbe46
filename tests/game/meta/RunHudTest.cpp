/*
 * Checks when the gauge, gem counter and skip button are on screen: present during a run, gone
 * once the result opens. The gauge alone also leaves earlier, when the ball passes the goal. Both
 * tests open the screens and step a few frames before starting the run, then compare visibility on
 * either side of the change.
 */
#include <string>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "meta/ExpRankManager.h"
#include "profile/UserData.h"

namespace game {
namespace {

// Visible as `ui tree` reports it: active, enabled and not faded out.
class RunHudTest : public ScreensFixture {
 protected:
  // A missing or inactive widget counts as hidden, so the null check has to come first.
  bool Visible(const std::string& path) const {
    const auto* widget = On<engine::UIWidget>(path);
    return widget != nullptr && widget->Enabled() && widget->Visible();
  }
  void ExpectHud(bool shown) const {
    for (const char* path : {"Run/Progress/Group", "Run/GemCounter/Count", "Run/SkipButton"}) {
      EXPECT_EQ(Visible(path), shown) << path;
    }
  }
};

TEST_F(RunHudTest, TheRunsGaugeCounterAndSkipLeaveAsTheResultScreenOpens) {
  for (const bool isClear : {true, false}) {
    SCOPED_TRACE(isClear ? "clear" : "game over");
    OpenScreens();
    AdvanceFrames(3);
    Run()->GameStart();
    AdvanceFrames(1);
    ExpectHud(true);
    Run()->End(isClear, 2.0f);
    // End was given a delay of 2 s, so the result is up just after it.
    Advance(2.1);
    ASSERT_TRUE(Shown("Result"));
    ExpectHud(false);
    engine::DestroyImmediate(screens);
  }
}

// The goal line stands at the stage's goal z, where the gauge is full.
TEST_F(RunHudTest, TheGaugeStepsAsideOnceTheBallIsPastTheGoalLine) {
  OpenScreens();
  auto* gauge = On<ExpRankManager>("Run/Progress");
  engine::Object* ball = engine::Object::Create("ball");
  gauge->player = ball;
  AdvanceFrames(3);
  // The ball is placed one unit before and one unit after this target, so it must be known first.
  ASSERT_GT(gauge->expTarget, 0.0f);
  Run()->GameStart();
  ball->GetTransform().SetPosition({0.0f, 0.0f, gauge->expTarget - 1.0f});
  AdvanceFrames(2);
  EXPECT_TRUE(Visible("Run/Progress/Group"));
  ball->GetTransform().SetPosition({0.0f, 0.0f, gauge->expTarget + 1.0f});
  AdvanceFrames(1);
  EXPECT_FALSE(Visible("Run/Progress/Group"));
  EXPECT_TRUE(Visible("Run/GemCounter/Count"));
}

}  // namespace
}  // namespace game
