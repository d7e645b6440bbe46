/*
 * Exercises the immediate-mode GUI through small components whose OnGUI runs in the GUI pass of
 * the frames a test steps. A test sets the pointer, advances frames and then reads what the
 * components noted down, so the order of pointer calls and frame steps is itself what is under
 * test. ImmediateGui is used through static calls and keeps its state between them, which is why
 * the fixture resets it before and after a test. The last test skips the components and reads the
 * recorded draw commands directly.
 */
#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace {

using engine::GuiRect;
using engine::ImmediateGui;

constexpr int kScreenHeight = 1136;
const GuiRect kButtonRect{100.0f, 200.0f, 200.0f, 80.0f};

// Draws one button each GUI pass while drawing is on, and notes the frames it was clicked in.
class ButtonPanel : public engine::Component {
 public:
  bool drawing = true;
  std::vector<std::int64_t> clickFrames;

  void OnGUI() override {
    // While drawing is off the && stops before Button is called, so the GUI is never told of a
    // button in that pass. It is not a button drawn but ignored.
    if (drawing && ImmediateGui::Button(kButtonRect, "OK")) clickFrames.push_back(engine::Time::FrameCount());
  }
};

// A box over the screen that blocks input, and game code asking about it from Update, before the
// frame's GUI pass, as a player controller does.
class BlockingOverlay : public engine::Component {
 public:
  bool drawing = true;
  GuiRect rect{0.0f, 0.0f, 300.0f, 300.0f};
  bool blocksInput = true;

  void OnGUI() override {
    if (!drawing) return;
    engine::GuiStyle style;
    // The style is built anew in every pass, so a test can flip blocksInput and have it count from
    // the next pass on.
    style.blocksInput = blocksInput;
    ImmediateGui::Box(rect, "overlay", style);
  }
};

class InputProbe : public engine::Component {
 public:
  float x = 0.0f;
  float y = 0.0f;
  bool blocked = false;

  // The answer rests on the boxes of an earlier GUI pass, since this frame's pass has not run yet.
  // A change to the overlay therefore needs one frame to be drawn and another for the probe to
  // notice it.
  void Update() override { blocked = ImmediateGui::BlocksInputAt(x, y); }
};

class ImmediateGuiTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The height must equal kScreenHeight, because Pointer flips y with that constant.
    engine::Screen::SetSize(640, kScreenHeight);
    ImmediateGui::Reset();
  }
  void TearDown() override {
    ImmediateGui::Reset();
    EngineFixture::TearDown();
  }

  // Pointer positions in GUI coordinates (top-left origin); the engine pointer is bottom-left.
  static void Pointer(float guiX, float guiY, bool down) {
    // GUI y 230 becomes 1136 - 230 = 906 from the bottom.
    ImmediateGui::SetPointer(guiX, static_cast<float>(kScreenHeight) - guiY, down);
  }

  static ButtonPanel* AddPanel() { return engine::Object::Create("Panel")->AddComponent<ButtonPanel>(); }
};

TEST_F(ImmediateGuiTest, ButtonIsTrueOnceInTheFrameOfTheReleaseInsideIt) {
  ButtonPanel* panel = AddPanel();
  AdvanceFrames(1);
  // The button spans x 100 to 300 and y 200 to 280 in GUI coordinates, so this point is inside.
  // The release further down lands on another inside point, as the two need not match.
  Pointer(150.0f, 230.0f, true);
  AdvanceFrames(3);
  EXPECT_TRUE(panel->clickFrames.empty()) << "a held press is not a click yet";

  Pointer(160.0f, 240.0f, false);
  AdvanceFrames(1);
  // The counter is read right after the release frame and must equal the value OnGUI stored during
  // it. The five frames that follow would add entries if the click were reported again.
  const std::int64_t releaseFrame = engine::Time::FrameCount();
  AdvanceFrames(5);
  EXPECT_EQ(panel->clickFrames, std::vector<std::int64_t>{releaseFrame});
}

TEST_F(ImmediateGuiTest, OnlyAPressAndAReleaseBothInsideMakeAClick) {
  // A frame runs between press and release, so the button sees the held press before the pointer
  // moves to the release point.
  struct Case {
    const char* name;
    float pressX, pressY, releaseX, releaseY;
    bool clicks;
  };
  const Case cases[] = {
      {"press and release inside", 110.0f, 210.0f, 290.0f, 270.0f, true},
      {"press outside, release inside", 50.0f, 210.0f, 150.0f, 230.0f, false},
      {"press inside, release outside", 150.0f, 230.0f, 150.0f, 400.0f, false},
      {"press and release outside", 500.0f, 500.0f, 500.0f, 500.0f, false},
      // The rectangle's right and bottom edges lie outside it.
      {"release on the right edge", 150.0f, 230.0f, 300.0f, 230.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonPanel* panel = AddPanel();
    AdvanceFrames(1);
    Pointer(c.pressX, c.pressY, true);
    AdvanceFrames(1);
    Pointer(c.releaseX, c.releaseY, false);
    AdvanceFrames(2);
    EXPECT_EQ(panel->clickFrames.size(), c.clicks ? 1u : 0u);
    // A panel left alive would go on drawing its button at the same rectangle during the next
    // case.
    engine::DestroyImmediate(&panel->GetObject());
  }
}

TEST_F(ImmediateGuiTest, AReleaseNoButtonSawIsNotAClickForAButtonDrawnLater) {
  ButtonPanel* panel = AddPanel();
  panel->drawing = false;
  AdvanceFrames(1);
  // Press and release both arrive while no button is drawn. The ten frames that follow must use
  // the release up, or the button would report a stale click as soon as it appears.
  Pointer(150.0f, 230.0f, true);
  Pointer(150.0f, 230.0f, false);
  AdvanceFrames(10);

  panel->drawing = true;
  AdvanceFrames(3);
  EXPECT_TRUE(panel->clickFrames.empty());
}

// A panel opened by a tap forgets it: neither the tap's pending release nor the release of a
// press still held becomes a click on the panel, and the next tap clicks as usual.
TEST_F(ImmediateGuiTest, DroppedPressesAndReleasesAreNoClick) {
  ButtonPanel* panel = AddPanel();
  AdvanceFrames(1);
  // First half: a whole tap is waiting for the next GUI pass when it is dropped.
  Pointer(150.0f, 230.0f, true);
  Pointer(150.0f, 230.0f, false);
  ImmediateGui::DropPendingClick();
  AdvanceFrames(2);
  // Second half: the press is dropped while still held, so the release that comes a frame later
  // has no press to pair with.
  Pointer(150.0f, 230.0f, true);
  ImmediateGui::DropPendingClick();
  AdvanceFrames(1);
  Pointer(150.0f, 230.0f, false);
  AdvanceFrames(2);
  EXPECT_TRUE(panel->clickFrames.empty());

  // Dropping must not leave the GUI deaf, so an ordinary tap has to count again.
  Pointer(150.0f, 230.0f, true);
  AdvanceFrames(1);
  Pointer(150.0f, 230.0f, false);
  AdvanceFrames(2);
  EXPECT_EQ(panel->clickFrames.size(), 1u);
}

TEST_F(ImmediateGuiTest, BlocksInputWhereABlockingBoxIsOnScreen) {
  auto* overlay = engine::Object::Create("Overlay")->AddComponent<BlockingOverlay>();
  auto* probe = engine::Object::Create("Probe")->AddComponent<InputProbe>();
  // Moves the probe and runs one frame, so that its Update asks about the new point.
  const auto blockedAt = [&](float x, float y) {
    probe->x = x;
    probe->y = y;
    AdvanceFrames(1);
    return probe->blocked;
  };
  // The overlay has to be drawn once before the probe can find it.
  AdvanceFrames(1);
  EXPECT_TRUE(blockedAt(10.0f, 10.0f));
  // The box covers 0 up to but not including 300, so 299 is blocked and 300 is not.
  EXPECT_TRUE(blockedAt(299.0f, 299.0f));
  EXPECT_FALSE(blockedAt(300.0f, 10.0f));
  EXPECT_FALSE(blockedAt(500.0f, 500.0f));

  overlay->blocksInput = false;
  // This frame redraws the box with the new style. The frame inside blockedAt then asks about it.
  AdvanceFrames(1);
  EXPECT_FALSE(blockedAt(10.0f, 10.0f)) << "a box that does not block input";

  overlay->blocksInput = true;
  overlay->drawing = false;
  AdvanceFrames(1);
  EXPECT_FALSE(blockedAt(10.0f, 10.0f)) << "the overlay is gone";
  // Asking from outside Update must give the same answer.
  EXPECT_FALSE(ImmediateGui::BlocksInputAt(10.0f, 10.0f));
}

TEST_F(ImmediateGuiTest, CommandsKeepCallOrderAndTheDepthSetBeforeEach) {
  // These calls are made outside a GUI pass and are recorded all the same.
  ImmediateGui::SetDepth(5);
  ImmediateGui::Label({0, 0, 10, 10}, "back");
  // Depth is one shared setting, so code that raises it reads the old value first and puts it
  // back. The button at the end must get 5 again, not 30000.
  const int previous = ImmediateGui::Depth();
  ImmediateGui::SetDepth(30000);
  ImmediateGui::DrawTexture({0, 0, 20, 20}, "toast_bg");
  ImmediateGui::Box({0, 0, 30, 30}, "front");
  ImmediateGui::SetDepth(previous);
  ImmediateGui::Button({0, 0, 40, 40}, "after");

  const auto& commands = ImmediateGui::Commands();
  ASSERT_EQ(commands.size(), 4u);
  const std::vector<std::pair<engine::GuiCommandKind, int>> expected = {
      {engine::GuiCommandKind::Label, 5},
      {engine::GuiCommandKind::Texture, 30000},
      {engine::GuiCommandKind::Box, 30000},
      {engine::GuiCommandKind::Button, 5},
  };
  for (std::size_t i = 0; i < commands.size(); ++i) {
    EXPECT_EQ(commands[i].kind, expected[i].first) << i;
    EXPECT_EQ(commands[i].depth, expected[i].second) << i;
  }
  EXPECT_EQ(commands[1].texture, "toast_bg");

  AdvanceFrames(1);
  EXPECT_TRUE(ImmediateGui::Commands().empty()) << "a new frame starts with no commands";
  EXPECT_EQ(ImmediateGui::Depth(), 5) << "the depth stays until changed";
  ImmediateGui::Box({0, 0, 30, 30}, "one");  // fewer commands than the frame before
  // Four commands stood here in the frame before, with the label "back" at index 0. The entry must
  // now hold this call's kind and text and nothing of the old ones.
  ASSERT_EQ(ImmediateGui::Commands().size(), 1u);
  EXPECT_EQ(ImmediateGui::Commands()[0].kind, engine::GuiCommandKind::Box);
  EXPECT_EQ(ImmediateGui::Commands()[0].text, "one");
  EXPECT_EQ(ImmediateGui::Commands()[0].texture, "");
}

}  // namespace
