/*
 * Taps debug buttons through the pointer input, at the place where they are drawn, and checks what
 * changes in the profile, the main manager or the run. The fixture turns the developer switch on
 * before a test opens the screens and off again afterwards. Most buttons are covered by a table
 * whose rows go through one sequence: prepare the stored values, open the screens, read the label,
 * tap, check the new value and the single reload. Hidden buttons and the fail button have tests of
 * their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../meta/ScreensFixture.h"
#include "debug/DebugButton.h"
#include "debug/DebugSwitchGoalValue.h"
#include "debug/DevSwitch.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "profile/UserData.h"

namespace game {
namespace {

// The screens of a developer's game, tapped where the buttons are drawn.
class DebugScreensFixture : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    DevSwitch::Set(true);
  }
  // The switch is static and outlives the fixture, so leaving it on would carry over into later
  // tests.
  void TearDown() override {
    DevSwitch::Set(false);
    ScreensFixture::TearDown();
  }
  // Sends a press and a release at the centre of the widget's screen rectangle instead of calling
  // the button's handler, then runs two frames for the tap to take effect. The assertion leaves
  // only this helper: after a wrong path the test itself continues, with the failure recorded.
  void TapOnScreen(const std::string& path) {
    const auto* widget = On<engine::UIWidget>(path);
    ASSERT_NE(widget, nullptr) << path;
    const glm::vec2 centre = engine::UISystem::ScreenRectOf(*widget).value().Center();
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Down, centre});
    engine::UISystem::Get().InjectPointer({engine::UIPointerPhase::Up, centre});
    AdvanceFrames(2);
  }
};

// One row of the table. `before` runs ahead of the screens being opened, `expect` after the tap.
struct SwitchCase {
  const char* name;
  const char* button;
  std::function<void()> before;
  std::function<void()> expect;
  const char* labelBefore;  // null: not checked
};

// GoogleTest prints parameters through this operator; without it a failure would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const SwitchCase& c) { return out << c.name; }

class DebugSwitchTest : public DebugScreensFixture, public testing::WithParamInterface<SwitchCase> {};

TEST_P(DebugSwitchTest, ATapChangesItsValueAndRebuildsTheGame) {
  // Has to come before OpenScreens(), so that the stored values are in place when the screens and
  // their labels are built.
  GetParam().before();
  OpenScreens();
  if (GetParam().labelBefore != nullptr) {
    EXPECT_EQ(TextOf(std::string(GetParam().button) + "/Text"), GetParam().labelBefore);
  }
  TapOnScreen(GetParam().button);
  GetParam().expect();
  // A tap must cause exactly one reload, so neither a missed press nor a doubled one passes.
  EXPECT_EQ(reloads, 1);
}

// Stepping buttons get a row for a normal step or for the wrap at the end of their range, or both:
// DieEat goes from 2.75 to 3.0, and from 3.0 back to 0.5.
const SwitchCase kSwitchCases[] = {
    {"DieEatReachesThree", "Title/Debug/DieEat", [] { UserData::SetDieEatValue(2.75f); },
     [] { EXPECT_FLOAT_EQ(UserData::DieEatValue(), 3.0f); }, "DieEat x2.75"},
    {"DieEatPastThreeStartsAgain", "Title/Debug/DieEat", [] { UserData::SetDieEatValue(3.0f); },
     [] { EXPECT_FLOAT_EQ(UserData::DieEatValue(), 0.5f); }, "DieEat x3.00"},
    {"GoalSteps", "Title/Debug/Goal", [] { UserData::SetGoalValue(1.0f); },
     [] { EXPECT_FLOAT_EQ(UserData::GoalValue(), 1.1f); }, "Goal x1.0"},
    // Ten taps from 1.0 add up, in single precision, to just over 2.0; the next passes 2.1.
    {"GoalPastTwoStartsAgain", "Title/Debug/Goal",
     [] {
       float value = 1.0f;
       // Repeated addition gathers the same rounding as real taps, which a literal 2.0f would
       // lack.
       for (int tap = 0; tap < 10; ++tap) value += DebugSwitchGoalValue::kStep;
       UserData::SetGoalValue(value);
     },
     [] { EXPECT_FLOAT_EQ(UserData::GoalValue(), 1.0f); }, "Goal x2.0"},
    {"CharaAfterTheLastSkinWraps", "Title/Debug/Chara", [] { UserData::SetCharaSkinIdx(26); },
     [] { EXPECT_EQ(UserData::CharaSkinIdx(), 0); }, "Chara 26"},
    {"NextOnABonusStageCountsTheBonus", "Title/Debug/Next",
     [] {
       // With the stage equal to the pending bonus stage, Next must leave the stage at 5, count
       // one bonus and move the following bonus to 10.
       UserData::SetStage(5);
       UserData::SetStageShowBonus(5);
     },
     [] {
       EXPECT_EQ(UserData::Stage(), 5);
       EXPECT_EQ(UserData::CountStageBonus(), 1);
       EXPECT_EQ(UserData::StageShowBonus(), 10);
       EXPECT_EQ(UserData::IsStageJump(), 1);
     },
     nullptr},
    {"ModelSwitches", "Title/Debug/Model", [] {},
     [] { EXPECT_EQ(MainManager::Instance()->PlayerModelIdx, 1); }, "Human Model"},
    {"SpeedSwitchesBackToIncremental", "Title/Debug/Speed", [] {},
     [] { EXPECT_EQ(MainManager::Instance()->PlayerSpeedPatternIdx, 0); }, "Rotate & Forward\nNOT CHANGE"},
    {"UnlockAllUnlocksTheLastSkin", "Title/Debug/UnlockAll", [] {},
     [] { EXPECT_TRUE(UserData::IsSkinUnlocked(26)); }, nullptr},
    {"ResetAllForgetsTheCoins", "Title/Debug/ResetAll", [] { UserData::SetCoins(500); },
     [] { EXPECT_EQ(UserData::Coins(), 0); }, nullptr},
};

// ValuesIn copies the table during static initialisation, so the table must stay above this line
// in the same source file. The row names become part of the test names and must therefore be
// unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Buttons, DebugSwitchTest, testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(info.param.name); });

using DebugButtonsTest = DebugScreensFixture;

TEST_F(DebugButtonsTest, HiddenButtonsAreAllButTransparentYetATapOnTheirPlaceStillActs) {
  UserData::SetHideDebug(1);
  OpenScreens();
  const auto buttons = screens->GetComponentsInChildren<DebugButton>(true);
  ASSERT_GE(buttons.size(), 13u) << "ten on the title, three on the run screen and the stage select's";
  for (DebugButton* button : buttons) {
    const std::string& name = button->GetObject().Name();
    // The sprite and its labels hold separate alpha values, so both are checked.
    EXPECT_FLOAT_EQ(button->GetComponent<engine::UISprite>()->GetColor().a, DebugButton::kHiddenAlpha) << name;
    for (auto* label : button->GetObject().GetComponentsInChildren<engine::UILabel>(true)) {
      EXPECT_FLOAT_EQ(label->Alpha(), DebugButton::kHiddenAlpha) << name;
    }
  }
  TapOnScreen("Title/Debug/HideDebug");
  EXPECT_EQ(UserData::HideDebug(), 0);
  EXPECT_EQ(reloads, 1);
}

TEST_F(DebugButtonsTest, TheFailButtonEndsTheRunAsAFailure) {
  UserData::SetStage(3);
  OpenScreens();
  Run()->GameStart();
  // Establishes that the run was under way, so that the Ending state below is the tap's doing.
  ASSERT_EQ(Run()->state, GameManager::State::Playing);
  TapOnScreen("Run/Debug/Fail");
  EXPECT_EQ(Run()->state, GameManager::State::Ending);
  EXPECT_FALSE(Run()->IsClear());
  // A failed run leaves the stage number where it was.
  EXPECT_EQ(UserData::Stage(), 3);
}

}  // namespace
}  // namespace game
