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
// Components' Start runs once before their first FixedUpdate or Update.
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
  static void Pause(bool paused);
  static void Focus(bool focused);

  static void AddSystem(EngineSystem& system);
  static void RemoveSystem(EngineSystem& system);

 private:
  static void FixedSteps();
  static void SendQuit();
};

}  // namespace engine
