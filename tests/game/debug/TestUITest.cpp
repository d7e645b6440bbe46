#include "debug/TestUI.h"

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// A panel laid out on the 640 x 1136 canvas: a button over the lower right quarter.
class QuarterPanel : public TestUI {
 public:
  int clicks = 0;

 protected:
  void UpdateGUI() override {
    Label({0.0f, 0.0f, 640.0f, 100.0f}, "Panel");
    if (Button({320.0f, 568.0f, 320.0f, 568.0f}, "Go")) ++clicks;
  }
};

using TestUITest = testing_support::EngineFixture;

TEST_F(TestUITest, TheCanvasStretchesOverTheScreenForDrawingAndTaps) {
  engine::Screen::SetSize(320, 284);  // half as wide, a quarter as high
  auto* panel = engine::Object::Create("Panel")->AddComponent<QuarterPanel>();
  AdvanceFrames(1);
  const auto commands = engine::ImmediateGui::Commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].rect, (engine::GuiRect{0.0f, 0.0f, 320.0f, 25.0f}));
  EXPECT_EQ(commands[0].style.fontSize, 10) << "40 at the smaller stretch, a quarter";
  EXPECT_EQ(commands[0].style.textColor, (engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(commands[1].rect, (engine::GuiRect{160.0f, 142.0f, 160.0f, 142.0f}));

  // A tap in the screen's lower right quarter (the engine pointer's origin is bottom left).
  engine::ImmediateGui::SetPointer(240.0f, 70.0f, true);
  AdvanceFrames(1);
  engine::ImmediateGui::SetPointer(240.0f, 70.0f, false);
  AdvanceFrames(1);
  EXPECT_EQ(panel->clicks, 1);
}

}  // namespace
}  // namespace game
