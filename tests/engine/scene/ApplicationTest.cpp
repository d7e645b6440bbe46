/*
 * Checks the order and timing of the application's frame loop. A component and an engine system
 * write the name of each callback into one shared journal, and the tests compare that journal with
 * the expected sequence. The fixture clears the journal and registers the system before each test,
 * and a stepping clock makes every frame exactly as long as the last. The remaining tests cover
 * fixed steps, time scale, nested pauses, notifications and the ways a run ends.
 */
#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/SteppingClock.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

// Shared by both recorders and by all tests, so each test must start by clearing it.
std::vector<std::string> journal;

class PhaseRecorder : public Component {
 public:
  void FixedUpdate() override { journal.push_back("FixedUpdate"); }
  void Update() override { journal.push_back("Update"); }
  void LateUpdate() override { journal.push_back("LateUpdate"); }
  void OnGUI() override { journal.push_back("OnGUI"); }
  void OnDestroy() override { journal.push_back("OnDestroy"); }
  void OnApplicationPause(bool paused) override { journal.push_back(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { journal.push_back(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { journal.push_back("Quit"); }
};

class SystemRecorder : public EngineSystem {
 public:
  void OnFrameStart() override { journal.push_back("input"); }
  // A step of any other length is logged as "physics?", so a wrong dt fails the comparison of the
  // journal.
  void OnFixedStep(float dt) override { journal.push_back(dt == 0.02f ? "physics" : "physics?"); }
  void OnAfterFixedStep() override { journal.push_back("contacts"); }
  void OnAfterUpdate() override { journal.push_back("tweens"); }
  void OnRender() override { journal.push_back("render"); }
  void OnAfterGUI() override { journal.push_back("present"); }
  void OnFrameEnd() override { journal.push_back("frame end"); }
};

class ApplicationTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
    Application::AddSystem(system);
  }
  // The system is a member of this fixture and dies with it, so it is unregistered before the
  // engine is torn down.
  void TearDown() override {
    Application::RemoveSystem(system);
    EngineFixture::TearDown();
  }
  SystemRecorder system;
};

TEST_F(ApplicationTest, OneFrameRunsItsPhasesInOrder) {
  Object* object = Object::Create("Recorder");
  object->AddComponent<PhaseRecorder>();
  MainThreadQueue::Post([] { journal.push_back("posted"); });
  // Destruction is deferred: the object still goes through the whole frame, and OnDestroy comes
  // after "frame end".
  Destroy(object);
  // Two frames of 1/60 s hold one fixed step of 0.02 s, in the second frame.
  AdvanceFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "Update", "tweens", "LateUpdate", "render",
                                               "OnGUI", "present", "posted", "frame end",
                                               "OnDestroy"}));
  journal.clear();
  Object::Create("Recorder")->AddComponent<PhaseRecorder>();
  AdvanceFrames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"input", "FixedUpdate", "physics", "contacts", "Update",
                                               "tweens", "LateUpdate", "render", "OnGUI", "present", "frame end"}));
}

TEST_F(ApplicationTest, FixedStepsFollowScaledTime) {
  const struct {
    float timeScale;
    int frames;
    std::int64_t steps;
  } cases[] = {{1.0f, 60, 50}, {1.0f, 6, 5}, {0.5f, 60, 25}, {0.0f, 60, 0}, {2.0f, 3, 5}};
  for (const auto& c : cases) {
    // Each case boots afresh, because the frame and step counts below are expected to start from
    // zero.
    Application::Boot(std::make_unique<SteppingClock>(kFrameSeconds), false);
    Time::SetTimeScale(c.timeScale);
    AdvanceFrames(c.frames);
    EXPECT_EQ(Time::FixedStepCount(), c.steps) << "scale " << c.timeScale << ", frames " << c.frames;
    EXPECT_EQ(Time::FrameCount(), c.frames);
    EXPECT_NEAR(Time::GameTime(), c.frames * kFrameSeconds * c.timeScale, 1e-4);
    EXPECT_NEAR(Time::UnscaledTime(), c.frames * kFrameSeconds, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), c.frames * kFrameSeconds, 1e-4);
  }
}

TEST_F(ApplicationTest, DeltaTimeIsScaledAndIsTheFixedStepInsideFixedUpdate) {
  class DeltaProbe : public Component {
   public:
    void FixedUpdate() override { fixedDelta = Time::DeltaTime(); }
    void Update() override { delta = Time::DeltaTime(); }
    // The start value -1 is no valid delta, so a callback that did not run would show up in the
    // checks.
    float fixedDelta = -1;
    float delta = -1;
  };
  auto* probe = Object::Create("Probe")->AddComponent<DeltaProbe>();
  Time::SetTimeScale(0.5f);
  // Three frames at half speed give 0.025 s of game time, just enough for one fixed step; two
  // would give only 0.0167 s.
  AdvanceFrames(3);
  EXPECT_FLOAT_EQ(probe->delta, 0.5f / 60.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_FLOAT_EQ(probe->fixedDelta, 0.02f);
  Time::SetTimeScale(-1.0f);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.5f) << "a negative scale is refused";
}

// Adds one tick per resumed frame and never ends. The pointer is passed by value, so the coroutine
// shares ownership of the counter.
Routine Ticking(std::shared_ptr<int> ticks) {
  for (;;) {
    co_await NextFrame();
    ++*ticks;
  }
}

// What covers a paused application (an advert) runs as a system; nothing of the game runs, and
// it comes back at the time scale it had.
TEST_F(ApplicationTest, APausedFrameRunsOnlyTheSystemsAndTheGameResumesWhereItWas) {
  auto* recorder = Object::Create("Recorder")->AddComponent<PhaseRecorder>();
  const auto ticks = std::make_shared<int>(0);
  recorder->StartRoutine(Ticking(ticks));
  Time::SetTimeScale(0.5f);
  AdvanceFrames(6);
  const double gameTime = Time::GameTimeExact();
  const std::int64_t fixedSteps = Time::FixedStepCount();
  const int ticksBefore = *ticks;

  journal.clear();
  Application::Pause(true);
  // Pauses are counted. The second one sends no further "Pause", and a single Pause(false) below
  // does not resume the game.
  Application::Pause(true);  // the window minimised under the advert
  MainThreadQueue::Post([] { journal.push_back("posted"); });
  AdvanceFrames(2);
  Application::Pause(false);
  AdvanceFrames(1);
  EXPECT_TRUE(Application::IsPaused()) << "one pause is still held";
  // Three paused frames follow a single "Pause". No component callback, tween phase or posted job
  // appears, while input, render and present go on.
  EXPECT_EQ(journal, (std::vector<std::string>{"Pause", "input", "render", "present", "frame end", "input", "render",
                                               "present", "frame end", "input", "render", "present", "frame end"}));
  // The comparison is exact on purpose: game time must not move at all during a pause.
  EXPECT_EQ(Time::GameTimeExact(), gameTime);
  EXPECT_EQ(Time::FixedStepCount(), fixedSteps);
  EXPECT_EQ(Time::DeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(*ticks, ticksBefore) << "routines wait";

  journal.clear();
  Application::Pause(false);
  Application::Pause(false);  // unmatched: ignored
  EXPECT_FALSE(Application::IsPaused());
  AdvanceFrames(1);
  EXPECT_EQ(journal.front(), "Resume");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Resume"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "posted"), 1) << "the held queue runs on return";
  EXPECT_EQ(Time::TimeScale(), 0.5f);
  // One resumed frame adds 1/60 s at the kept scale of 0.5.
  EXPECT_NEAR(Time::GameTimeExact(), gameTime + 0.5 / 60.0, 1e-9);
  EXPECT_EQ(*ticks, ticksBefore + 1);
}

TEST_F(ApplicationTest, NotificationsReachComponentsAndQuitIsSentOnce) {
  Object::Create("Recorder")->AddComponent<PhaseRecorder>();
  Object* asleep = Object::Create("Asleep");
  asleep->AddComponent<PhaseRecorder>();
  // The inactive object carries a recorder too, so single entries in the journal below show that
  // it is not notified.
  asleep->SetActive(false);
  Application::Pause(true);
  Application::Pause(false);
  Application::Focus(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"Pause", "Resume", "Blur"}));

  journal.clear();
  // Quit is requested before Run() starts, and Run() still completes one full frame before it
  // stops.
  Application::Quit();
  Application::Run();
  EXPECT_TRUE(Application::HasQuit());
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Quit"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Update"), 1) << "the frame of the request finishes";
  EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(ApplicationTest, RunStopsAtTheFrameLimitAndSendsQuit) {
  Object::Create("Recorder")->AddComponent<PhaseRecorder>();
  // Reaching the limit ends the run by itself, and "Quit" is still sent once without a call to
  // Quit().
  Application::Run(10);
  EXPECT_EQ(Time::FrameCount(), 10);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Quit"), 1);
}

}  // namespace
}  // namespace engine
