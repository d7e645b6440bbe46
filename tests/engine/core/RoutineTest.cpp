/*
 * Checks on which frame or fixed step a routine resumes after each kind of wait, and what ends it
 * early. A component starts and owns its routines, and they move on as AdvanceFrames steps the
 * clock. Each routine notes the frame or step count on resuming, so the lists it leaves show both
 * how often and when it ran. Frames last 1/60 s, so a wait of 0.5 s is expected to end on frame
 * 30.
 */
#include "engine/core/RoutineWaits.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using RoutineTest = testing_support::EngineFixture;

struct Trace {
  std::vector<std::int64_t> frames;
  void Mark() { frames.push_back(Time::FrameCount()); }
};

// The trace is held by reference across the wait, so it must outlive the routine.
Routine WaitScaled(Trace& trace, double seconds) {
  co_await WaitForSeconds(seconds);
  trace.Mark();
}

Routine WaitReal(Trace& trace, double seconds) {
  co_await WaitForSecondsRealtime(seconds);
  trace.Mark();
}

Routine EveryFrame(Trace& trace, int times) {
  for (int i = 0; i < times; ++i) {
    co_await NextFrame();
    trace.Mark();
  }
}

Routine Inner(Trace& trace) {
  co_await NextFrame();
  trace.Mark();
  co_await NextFrame();
  trace.Mark();
}

Routine Outer(Trace& trace) {
  co_await Inner(trace);
  trace.Mark();
}

Routine CountFixedSteps(std::vector<std::int64_t>& steps, int times) {
  for (int i = 0; i < times; ++i) {
    co_await WaitForFixedStep();
    steps.push_back(Time::FixedStepCount());
  }
}

// Waits before throwing, so the error arises when the routine is resumed and not while it is being
// started.
Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

class Host : public Component {};

class SelfSwitcher : public Component {
 public:
  int steps = 0;
  // The owner goes inactive midway, yet the body runs on to its wait, so steps reaches 2. The
  // third increment lies behind the wait and must never run.
  Routine SwitchOffThenWait() {
    ++steps;
    GetObject().SetActive(false);
    ++steps;
    co_await NextFrame();
    ++steps;
  }
};

class StartsInUpdate : public Component {
 public:
  Trace trace;
  void Update() override {
    // Starting from within a frame's Update, and only once, is the point here: the other tests
    // start their routines between frames.
    if (!started) StartRoutine(WaitScaled(trace, 0.0));
    started = true;
  }
  bool started = false;
};

TEST_F(RoutineTest, WaitsEndOnTheExpectedFrame) {
  Host* host = Object::Create("Host")->AddComponent<Host>();
  Trace scaled, zero, realtime, frames;
  host->StartRoutine(WaitScaled(scaled, 0.5));
  host->StartRoutine(WaitScaled(zero, 0.0));
  host->StartRoutine(WaitReal(realtime, 0.1));
  host->StartRoutine(EveryFrame(frames, 3));
  EXPECT_TRUE(zero.frames.empty()) << "a zero wait never ends inside StartRoutine";
  // Runs past the latest expected frame, 30, so that late or repeated marks would show up in the
  // lists.
  AdvanceFrames(40);
  EXPECT_EQ(scaled.frames, std::vector<std::int64_t>{30});
  EXPECT_EQ(zero.frames, std::vector<std::int64_t>{1});
  EXPECT_EQ(realtime.frames, std::vector<std::int64_t>{6});
  EXPECT_EQ(frames.frames, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, ZeroWaitStartedInUpdateEndsOnALaterFrame) {
  auto* starter = Object::Create("Starter")->AddComponent<StartsInUpdate>();
  AdvanceFrames(1);
  // The wait began during frame 1, so it may not end in that same frame even though its length is
  // zero.
  EXPECT_TRUE(starter->trace.frames.empty());
  AdvanceFrames(1);
  EXPECT_EQ(starter->trace.frames, std::vector<std::int64_t>{2});
}

TEST_F(RoutineTest, ScaledWaitsHoldUnderTimeScaleZeroAndRealtimeWaitsDoNot) {
  Host* host = Object::Create("Host")->AddComponent<Host>();
  Trace scaled, realtime;
  Time::SetTimeScale(0.0f);
  host->StartRoutine(WaitScaled(scaled, 0.1));
  host->StartRoutine(WaitReal(realtime, 0.1));
  // Two seconds of frames pass with game time standing still, so the scaled wait loses nothing of
  // its 0.1 s.
  AdvanceFrames(120);
  EXPECT_TRUE(scaled.frames.empty());
  EXPECT_EQ(realtime.frames.size(), 1u);
  Time::SetTimeScale(1.0f);
  AdvanceFrames(6);
  // After the 120 frozen frames, the wait needs its full six: 120 + 6 = 126.
  EXPECT_EQ(scaled.frames, std::vector<std::int64_t>{126});
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume) {
  Object* object = Object::Create("Host");
  Host* host = object->AddComponent<Host>();
  Trace stopped, disabled, deactivated, destroyed, kept;
  const RoutineHandle handle = host->StartRoutine(WaitScaled(stopped, 0.1));
  EXPECT_TRUE(RoutineScheduler::IsRunning(handle));
  host->StopRoutine(handle);
  EXPECT_FALSE(RoutineScheduler::IsRunning(handle));

  host->StartRoutine(WaitScaled(disabled, 0.1));
  // Off and on again with no frame between: the routine is stopped at the moment of switching off,
  // and switching on doesn't bring it back.
  host->SetEnabled(false);
  host->SetEnabled(true);

  host->StartRoutine(WaitScaled(deactivated, 0.1));
  object->SetActive(false);
  object->SetActive(true);

  // The control: the same wait as the others, under an owner that nothing happens to.
  Host* second = Object::Create("Second")->AddComponent<Host>();
  second->StartRoutine(WaitScaled(kept, 0.1));
  Host* doomed = Object::Create("Doomed")->AddComponent<Host>();
  doomed->StartRoutine(WaitScaled(destroyed, 0.1));
  Destroy(&doomed->GetObject());

  // Each wait would have ended by about frame 6, so 30 frames leave ample time for a wrongly
  // surviving routine to mark.
  AdvanceFrames(30);
  EXPECT_TRUE(stopped.frames.empty());
  EXPECT_TRUE(disabled.frames.empty());
  EXPECT_TRUE(deactivated.frames.empty());
  EXPECT_TRUE(destroyed.frames.empty());
  EXPECT_EQ(kept.frames.size(), 1u) << "other owners' routines go on";
}

TEST_F(RoutineTest, RoutineThatSwitchesOffItsOwnerRunsToItsWaitAndStops) {
  auto* switcher = Object::Create("Switcher")->AddComponent<SelfSwitcher>();
  switcher->StartRoutine(switcher->SwitchOffThenWait());
  // Switched on again before any frame runs, so the routine can't be resting merely because its
  // owner is inactive.
  switcher->GetObject().SetActive(true);
  AdvanceFrames(3);
  EXPECT_EQ(switcher->steps, 2);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveComponentIsRefused) {
  Object* object = Object::Create("Host");
  Host* host = object->AddComponent<Host>();
  object->SetActive(false);
  LogCapture log;
  Trace trace;
  // A refused start hands back an invalid handle, with one error line and no exception.
  EXPECT_FALSE(host->StartRoutine(WaitScaled(trace, 0.0)).Valid());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST_F(RoutineTest, NestedRoutinesFinishBeforeTheirCaller) {
  Host* host = Object::Create("Host")->AddComponent<Host>();
  Trace trace;
  host->StartRoutine(Outer(trace));
  AdvanceFrames(5);
  // Inner marks frames 1 and 2, and Outer goes on in the very frame in which Inner ends, hence the
  // second 2.
  EXPECT_EQ(trace.frames, (std::vector<std::int64_t>{1, 2, 2}));
}

TEST_F(RoutineTest, FixedStepWaitsResumeAfterEachStep) {
  Host* host = Object::Create("Host")->AddComponent<Host>();
  std::vector<std::int64_t> steps;
  host->StartRoutine(CountFixedSteps(steps, 3));
  AdvanceFrames(6);
  // The routine records step counts, not frames; consecutive numbers show that it resumed after
  // each step without missing one.
  EXPECT_EQ(steps, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
  Host* host = Object::Create("Host")->AddComponent<Host>();
  LogCapture log;
  Trace trace;
  host->StartRoutine(Throws());
  // Started after the failing routine under the same owner, so it shows that the exception spares
  // both the owner's other routines and the rest of the frame.
  host->StartRoutine(EveryFrame(trace, 2));
  AdvanceFrames(3);
  EXPECT_TRUE(log.Contains("Routine stopped by an error: boom"));
  EXPECT_EQ(trace.frames.size(), 2u);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

}  // namespace
}  // namespace engine
