#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// The frame loop. Each frame, in this order:
//   systems' OnFrameStart (pointer input)
//   fixed steps of Time::FixedDeltaTime() accumulated in scaled time, each: FixedUpdate,
//     systems' OnFixedStep (physics) and OnAfterFixedStep (contacts), fixed-step routine waits
//   Update, routines, systems' OnAfterUpdate (tweens), LateUpdate
//   systems' OnRender, OnGUI, systems' OnAfterGUI
//   WebRequests::Pump() (completions and time-outs), MainThreadQueue::Pump(), systems' OnFrameEnd
//   deferred destroys, then a requested scene load
// Components' Start runs once before their first FixedUpdate or Update. A paused frame runs only
// the systems' hooks outside the fixed steps and the deferred destroys (see Pause).
class Application {
 public:
  // Resets time, takes the clock, runs the runtime-initialize work, and (when asked) loads the
  // scene of build index 0 at once.
  static void Boot(std::unique_ptr<Clock> clock, bool loadStartScene = true);
  static void RunFrame();
  // Frames until a quit request (or the frame limit); sends OnApplicationQuit once at the end.
  static void Run(std::optional<std::int64_t> frameLimit = std::nullopt);
  // Destroys every object, persistent ones too, and stops every routine.
  static void Shutdown();

  // Ends the loop after the current frame; OnApplicationQuit is sent once.
  static void Quit();
  static bool QuitRequested();
  static bool HasQuit();
  // The application leaves the foreground (its window minimised, a full-screen advert over it) or
  // comes back, as on a phone. Pauses nest: OnApplicationPause(true) goes out at the first and
  // (false) when the last is undone; an unmatched Pause(false) is ignored. While paused, game time
  // stands still (the time scale is kept for the return) and nothing of the game runs: no fixed
  // steps (physics), Update, routines, UI tweens, LateUpdate, OnGUI, main-thread queue or scene
  // load. The systems still take input, render and end the frame, so whatever covers the game
  // runs as a system.
  static void Pause(bool paused);
  static bool IsPaused();
  static void Focus(bool focused);

  static void AddSystem(EngineSystem& system);
  static void RemoveSystem(EngineSystem& system);

 private:
  static void GameSteps();
  static void FixedSteps();
  static void SendQuit();
};

}  // namespace engine
