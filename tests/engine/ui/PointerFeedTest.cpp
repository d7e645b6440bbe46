/*
 * Follows a pointer event from the platform Input through PointerFeed to both kinds of button, the
 * widget UIButton and the immediate-mode one. Tests raise Input events in screen pixels from the
 * bottom left and then call FeedFrame, which hands them on and runs a frame. The cases look at
 * what has to survive when press, release and the turn of the input frame fall in different
 * orders.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

using namespace engine;

namespace {

// Feeds the pointer where the display session does: at the frame start, after the input frame
// has turned.
class FeedingFixture : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Input::Reset();
    // Centred on the canvas, the button reaches 100 units to either side and 50 up and down.
    UIButton* button = Add<UISprite>("Button", {0, 0}, {200, 100})->GetObject().AddComponent<UIButton>();
    button->OnClick.Add([this] { ++clicks; });
  }
  void TearDown() override {
    Input::Reset();
    UIFixture::TearDown();
  }

  // Feed comes before NextFrame because the turn clears the press flag. The frame runs in between,
  // so the UI handles what was just fed.
  void FeedFrame() {
    PointerFeed::Feed();
    AdvanceFrames(1);
    Input::NextFrame();
  }

  int clicks = 0;
};

TEST_F(FeedingFixture, TapThroughInputClicksTheButtonOnce) {
  Input::PointerDown(Screen({10, 10}));
  FeedFrame();
  EXPECT_EQ(clicks, 0) << "a press alone is no click";
  Input::PointerUp(Screen({12, 10}));
  FeedFrame();
  FeedFrame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(FeedingFixture, TapInsideOneFrameAndPressesWhoseFrameHasTurnedStillClick) {
  Input::PointerDown(Screen({0, 0}));
  Input::PointerUp(Screen({0, 0}));
  FeedFrame();
  EXPECT_EQ(clicks, 1) << "down and up in one frame";

  Input::PointerDown(Screen({0, 0}));
  Input::NextFrame();  // the press flag is gone, the button is still held
  FeedFrame();
  // The release is turned away in the same manner, which leaves just the button no longer being
  // held to tell of it.
  Input::PointerUp(Screen({0, 0}));
  Input::NextFrame();
  FeedFrame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(FeedingFixture, DragOffTheButtonIsNoClick) {
  Input::PointerDown(Screen({0, 0}));
  FeedFrame();
  // 300 units up is well past the button's top edge at 50.
  Input::PointerMove(Screen({0, 300}));
  FeedFrame();
  Input::PointerUp(Screen({0, 300}));
  FeedFrame();
  EXPECT_EQ(clicks, 0);
}

class GuiButtonPanel : public Component {
 public:
  void OnGUI() override {
    if (ImmediateGui::Button({10, 10, 100, 40}, "Go")) ++clicks;
  }
  int clicks = 0;
};

TEST_F(FeedingFixture, TapReachesTheImmediateGuiButtonInItsTopLeftCoordinates) {
  auto* panel = Object::Create("Panel")->AddComponent<GuiButtonPanel>();
  // Screen y is 1136 - 30 = 1106. That is far from the fixture's own button in the middle of the
  // screen.
  const glm::vec2 insideButton{50.0f, 1136.0f - 30.0f};  // GUI (50, 30) from the top
  Input::PointerDown(insideButton);
  FeedFrame();
  Input::PointerUp(insideButton);
  FeedFrame();
  FeedFrame();
  EXPECT_EQ(panel->clicks, 1);
}

}  // namespace
