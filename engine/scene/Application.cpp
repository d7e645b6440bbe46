/*
 * Runs the game loop: RunFrame takes a delta from the clock, publishes it in the Time state, then
 * interleaves system hooks with component hooks and ends with queued destruction, a pending scene
 * load and the quit notice. Pausing skips the game steps, while rendering, web requests and system
 * frame hooks go on. The static methods share one LoopState, which Boot resets apart from the
 * registered systems.
 */
#include "engine/scene/Application.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/SteppingClock.h"
#include "engine/core/TimeState.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Accumulated float steps land a hair short of a whole fixed step; count those as whole.
constexpr double kStepTolerance = 1e-9;

// The systems are held as plain pointers and not owned, so each must be removed before it is
// destroyed. quitRequested is the wish, quitSent the fact that the quit hooks have been started.
struct LoopState {
  std::unique_ptr<Clock> clock = std::make_unique<SteppingClock>();
  std::vector<EngineSystem*> systems;
  bool quitRequested = false;
  bool quitSent = false;
  int pauses = 0;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
LoopState& Loop() {
  static LoopState state;
  return state;
}

// The systems as they stood when a hook round began, in buffers kept from frame to frame (one per
// nesting depth) so a frame allocates nothing once warm.
struct SystemSnapshots {
  // A deque, because a nested round may append a buffer while an outer round still holds a
  // reference to its own; growing a vector could move that one away.
  std::deque<std::vector<EngineSystem*>> buffers;
  std::size_t depth = 0;
};

SystemSnapshots& Snapshots() {
  static SystemSnapshots snapshots;
  return snapshots;
}

// Hooks may add or remove systems. One added during the round waits for the next round, and one
// removed before its turn is skipped by the lookup in the live list.
template <typename Hook>
void ForEachSystem(Hook hook) {
  SystemSnapshots& snapshots = Snapshots();
  if (snapshots.buffers.size() <= snapshots.depth) snapshots.buffers.emplace_back();
  std::vector<EngineSystem*>& snapshot = snapshots.buffers[snapshots.depth];
  snapshot.assign(Loop().systems.begin(), Loop().systems.end());
  ++snapshots.depth;
  for (EngineSystem* system : snapshot) {
    if (std::find(Loop().systems.begin(), Loop().systems.end(), system) != Loop().systems.end()) hook(*system);
  }
  --snapshots.depth;
}

}  // namespace

void Application::Boot(std::unique_ptr<Clock> clock, bool loadStartScene) {
  // Time and the loop flags are reset before RunAll, so the initialisers and the start scene begin
  // from a fresh state.
  Time::Current() = Time::State{};
  Loop().clock = clock ? std::move(clock) : std::make_unique<SteppingClock>();
  Loop().quitRequested = false;
  Loop().quitSent = false;
  Loop().pauses = 0;
  RuntimeInitialize::RunAll();
  if (loadStartScene) SceneManager::LoadSceneNow(0);
}

void Application::RunFrame() {
  Time::State& time = Time::Current();
  const double delta = Loop().clock->NextFrame(time.targetFrameRate);
  // With a delta of 0.02 and a timeScale of 0.5, deltaTime is 0.01 and unscaledDeltaTime 0.02.
  // Under a pause the scaled clock stands still and the unscaled one goes on.
  const double scaledDelta = IsPaused() ? 0.0 : delta * time.timeScale;
  ++time.frameCount;
  time.unscaledDeltaTime = static_cast<float>(delta);
  time.deltaTime = static_cast<float>(scaledDelta);
  time.gameTime += scaledDelta;
  time.unscaledTime += delta;
  time.realtimeSinceStartup = Loop().clock->SinceStartup();

  // Each step asks again: a tap in the input step may open an advert that pauses the rest.
  ForEachSystem([](EngineSystem& system) { system.OnFrameStart(); });
  if (!IsPaused()) GameSteps();
  ForEachSystem([](EngineSystem& system) { system.OnRender(); });
  if (!IsPaused()) World::Get().CallHook(FrameHook::OnGUI, [](Component& component) { component.OnGUI(); });
  ForEachSystem([](EngineSystem& system) { system.OnAfterGUI(); });
  // Transfers and their deadlines go on under an advert, as a phone's network does.
  WebRequests::Pump();
  if (!IsPaused()) MainThreadQueue::Pump();
  ForEachSystem([](EngineSystem& system) { system.OnFrameEnd(); });
  World::Get().FlushDestroyQueue();
  if (!IsPaused()) SceneManager::ApplyPendingLoad();
  World::Get().Compact();
  // Quit only raises a flag, so the frame in which it is called runs to its end before the quit
  // hooks.
  if (Loop().quitRequested) SendQuit();
}

void Application::GameSteps() {
  FixedSteps();
  World::Get().StartAndCallHook(FrameHook::Update, [](Component& component) { component.Update(); });
  RoutineScheduler::ResumeFrameWaits();
  ForEachSystem([](EngineSystem& system) { system.OnAfterUpdate(); });
  World::Get().StartAndCallHook(FrameHook::LateUpdate, [](Component& component) { component.LateUpdate(); });
}

void Application::FixedSteps() {
  Time::State& time = Time::Current();
  time.fixedAccumulator += static_cast<double>(time.deltaTime);
  // With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over to the next
  // frame; a shorter frame may run none. fixedDeltaTime must be above zero for the loop to end.
  while (time.fixedAccumulator + kStepTolerance >= time.fixedDeltaTime) {
    time.fixedAccumulator -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    ++time.fixedStepCount;
    time.inFixedStep = true;
    World::Get().StartAndCallHook(FrameHook::FixedUpdate, [](Component& component) { component.FixedUpdate(); });
    ForEachSystem([&](EngineSystem& system) { system.OnFixedStep(time.fixedDeltaTime); });
    ForEachSystem([](EngineSystem& system) { system.OnAfterFixedStep(); });
    RoutineScheduler::ResumeFixedStepWaits();
    time.inFixedStep = false;
  }
  // A step let through by the tolerance subtracts slightly more than was held, so the tiny
  // negative rest is cleared.
  if (time.fixedAccumulator < 0.0) time.fixedAccumulator = 0.0;
}

// Without a limit this runs until the quit hooks have been sent. With a limit of 0 no frame runs,
// yet the quit hooks still do.
void Application::Run(std::optional<std::int64_t> frameLimit) {
  std::int64_t frames = 0;
  while (!Loop().quitSent && (!frameLimit || frames < *frameLimit)) {
    RunFrame();
    ++frames;
  }
  SendQuit();
}

void Application::Shutdown() {
  World::Get().DestroyEverything();
  RoutineScheduler::StopEverything();
  SceneManager::Reset();
}

void Application::Quit() { Loop().quitRequested = true; }
bool Application::QuitRequested() { return Loop().quitRequested; }
bool Application::HasQuit() { return Loop().quitSent; }

void Application::SendQuit() {
  if (Loop().quitSent) return;
  // Set before the hooks run, so HasQuit is already true inside them and a second call does
  // nothing.
  Loop().quitSent = true;
  World::Get().ForEachLive([](Component& component) { component.OnApplicationQuit(); });
  ForEachSystem([](EngineSystem& system) { system.OnApplicationQuit(); });
}

// Pauses nest, and hooks run only on the change between 0 and 1. Two Pause(true) calls and one
// Pause(false) leave the count at 1, still paused, with one notice sent. An unmatched Pause(false)
// is ignored.
void Application::Pause(bool paused) {
  int& pauses = Loop().pauses;
  if (!paused && pauses == 0) return;
  pauses += paused ? 1 : -1;
  if (pauses != (paused ? 1 : 0)) return;
  World::Get().ForEachLive([&](Component& component) { component.OnApplicationPause(paused); });
  ForEachSystem([&](EngineSystem& system) { system.OnApplicationPause(paused); });
}

bool Application::IsPaused() { return Loop().pauses > 0; }

void Application::Focus(bool focused) {
  World::Get().ForEachLive([&](Component& component) { component.OnApplicationFocus(focused); });
  ForEachSystem([&](EngineSystem& system) { system.OnApplicationFocus(focused); });
}

void Application::AddSystem(EngineSystem& system) {
  // Adding a system twice keeps its first place, and that order is the order in which hooks are
  // called.
  if (std::find(Loop().systems.begin(), Loop().systems.end(), &system) == Loop().systems.end()) {
    Loop().systems.push_back(&system);
  }
}

void Application::RemoveSystem(EngineSystem& system) { std::erase(Loop().systems, &system); }

}  // namespace engine
