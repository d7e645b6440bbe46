/*
 * Drives the engine in-process, frame by frame, with pointer scripts and checks what reaches
 * engine::Input and the UI buttons. SetUp opens a headless session and boots the application on
 * its clock, Play parses a script and hands it to that session, and Frames advances the game. Time
 * moves only through Frames, so waits of a minute are simulated by counting frames. Play has to
 * come before the frames that should see its lines.
 */
#include <memory>
#include <sstream>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISprite.h"
#include "snackroll/DisplaySession.h"
#include "snackroll/InputScript.h"

namespace app {
namespace {

struct PointerSample {
  long frame;
  bool pressed;
  bool held;
  bool released;
  glm::vec2 position;
};

// Writes down what engine::Input says in each frame's Update, as game code reads it.
class PointerRecorder : public engine::Component {
 public:
  void Update() override {
    samples.push_back({engine::Time::FrameCount(), engine::Input::GetMouseButtonDown(0), engine::Input::GetMouseButton(0),
                       engine::Input::GetMouseButtonUp(0), glm::vec2(engine::Input::MousePosition())});
  }
  std::vector<PointerSample> samples;
};

// The headless display session on a 640 x 1136 screen (one pixel per canvas unit) with a canvas.
class ScriptedInputTest : public ::testing::Test {
 protected:
  // The order matters: preferences go to memory before anything boots, and the session must exist
  // before Boot because it makes the clock.
  void SetUp() override {
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
    CommandLine line;
    line.display = DisplayMode::Headless;
    line.screen = ScreenSize{640, 1136};
    display_ = DisplaySession::Open(line).session;
    ASSERT_NE(display_, nullptr);
    engine::Application::Boot(display_->MakeClock(), false);
    // Input is reached through static calls, so the reset keeps a button held in one test from
    // showing up in the next.
    engine::Input::Reset();
    canvas_ = engine::Object::Create("Canvas");
    canvas_->AddComponent<engine::UICanvas>();
  }
  void TearDown() override {
    // The application is shut down while the session that made its clock still exists.
    engine::Application::Shutdown();
    display_.reset();
  }

  void Play(const std::string& text) {
    std::istringstream in(text);
    InputScript::ParseResult parsed = InputScript::Parse(in, "test");
    // A failed ASSERT leaves only Play, not the calling test, which then goes on without a script.
    ASSERT_EQ(parsed.error, "");
    display_->PlayScript(std::move(parsed.lines));
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::RunFrame();
  }
  // A button of 200 x 100 centred on the canvas point, counting its clicks.
  engine::UIButton* AddButton(const std::string& name, glm::vec2 at, int& clicks, int depth = 0) {
    engine::Object* object = engine::Object::Create(name);
    object->GetTransform().SetParent(&canvas_->GetTransform(), false);
    object->GetTransform().SetLocalPosition({at, 0.0f});
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetSize({200.0f, 100.0f});
    sprite->SetDepth(depth);
    auto* button = object->AddComponent<engine::UIButton>();
    // The counter is captured by reference, so it must outlive every frame in which the button can
    // be clicked.
    button->OnClick.Add([&clicks] { ++clicks; });
    return button;
  }
  const InputScriptPlayer& Player() const { return *display_->Script(); }

  std::unique_ptr<DisplaySession> display_;
  engine::Object* canvas_ = nullptr;
};

TEST_F(ScriptedInputTest, PressMoveAndReleaseReachInputOnTheFramesOfTheirTimes) {
  auto* recorder = engine::Object::Create("Recorder")->AddComponent<PointerRecorder>();
  // 1/60 s frames: 0.05 s is frame 3, 0.1 s frame 6, 0.15 s frame 9.
  Play("{\"t\": 0.05, \"down\": [10, 20]}\n{\"t\": 0.1, \"move\": [30, 40]}\n{\"t\": 0.15, \"up\": [35, 45]}\n");
  Frames(12);
  for (const PointerSample& sample : recorder->samples) {
    SCOPED_TRACE(sample.frame);
    EXPECT_EQ(sample.pressed, sample.frame == 3);
    // The release frame already counts as not held: held covers frames 3 to 8, and frame 9 has
    // only the release.
    EXPECT_EQ(sample.held, sample.frame >= 3 && sample.frame < 9);
    EXPECT_EQ(sample.released, sample.frame == 9);
    // No position is expected before the first press, as the script has not placed the pointer
    // yet.
    if (sample.frame < 3) continue;
    const glm::vec2 expected = sample.frame < 6 ? glm::vec2(10, 20) : sample.frame < 9 ? glm::vec2(30, 40) : glm::vec2(35, 45);
    EXPECT_EQ(sample.position, expected);
  }
  EXPECT_EQ(recorder->samples.size(), 12u);
  EXPECT_TRUE(Player().Done());
  // DoneAt gives the time of the last line, 0.15 s, not the 0.2 s that twelve frames add up to.
  EXPECT_NEAR(Player().DoneAt(), 0.15, 1e-6);
}

TEST_F(ScriptedInputTest, AWidgetTapClicksAVisibleButtonOnceAndACoveredOneNever) {
  int okClicks = 0;
  int coverClicks = 0;
  int farClicks = 0;
  AddButton("Ok", {0.0f, 0.0f}, okClicks);
  // Buttons are 100 high, so Ok covers y -50 to 50 and Far 250 to 350: a tap on one cannot land on
  // the other.
  AddButton("Far", {0.0f, 300.0f}, farClicks);
  engine::Object* panel = engine::Object::Create("Panel");
  panel->GetTransform().SetParent(&canvas_->GetTransform(), false);
  // Cover has Far's size and place but depth 5 against 0. Moving it under Panel makes it a button
  // from another branch of the tree.
  AddButton("Cover", {0.0f, 300.0f}, coverClicks, 5)->GetTransform().SetParent(&panel->GetTransform(), false);
  Play("{\"t\": 0.1, \"tap_widget\": \"Canvas/Ok\"}\n{\"t\": 0.2, \"tap_widget\": \"Canvas/Far\"}\n");
  Frames(30);
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(farClicks, 0) << "the cover on top takes the tap, as it would a finger's";
  EXPECT_EQ(coverClicks, 1);
  EXPECT_TRUE(Player().Done());
  EXPECT_FALSE(Player().Failed());
}

TEST_F(ScriptedInputTest, AnUntimedTapWaitsForItsWidgetToShow) {
  int clicks = 0;
  engine::UIButton* later = AddButton("Later", {0.0f, 0.0f}, clicks);
  later->GetObject().SetActive(false);
  Play("{\"tap_widget\": \"Canvas/Later\"}\n");
  Frames(60);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Player().Done());
  later->GetObject().SetActive(true);
  // Press, release and click must all fit into these three frames once the widget shows.
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Player().Done());
}

TEST_F(ScriptedInputTest, AWidgetThatNeverShowsFailsTheScriptAfterAMinute) {
  engine::LogCapture log;
  // The second line is due from time 0, so only the first line's wait, and then its failure, can
  // hold it back.
  Play("{\"tap_widget\": \"Canvas/Missing\"}\n{\"t\": 0, \"down\": [1, 1]}\n");
  // 60 * 59 frames are 59 s, just inside the limit; the 120 frames after them reach 61 s, just
  // past it.
  Frames(60 * 59);
  EXPECT_FALSE(Player().Done());
  Frames(60 * 2);
  EXPECT_TRUE(Player().Done());
  EXPECT_TRUE(Player().Failed());
  EXPECT_TRUE(log.Contains("Script line 1: the widget Canvas/Missing is not visible after 60 s")) << log.Lines().size();
  EXPECT_FALSE(engine::Input::GetMouseButton(0)) << "the lines after a failure do not run";
}

}  // namespace
}  // namespace app
