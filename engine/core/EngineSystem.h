#pragma once

namespace engine {

// Per-frame work of a subsystem the core does not know (input, physics, audio, rendering, web
// requests, UI tweens). Register it with Application::AddSystem; each hook runs at its place in
// the frame, in registration order:
//   OnFrameStart        pointer input, before anything else
//   OnFixedStep(dt)     per fixed step, after FixedUpdate (the physics step)
//   OnAfterFixedStep    per fixed step, after OnFixedStep (contact callbacks)
//   OnAfterUpdate       after Update and routines, before LateUpdate (tweens)
//   OnRender            after LateUpdate, before OnGUI (the scene)
//   OnAfterGUI          after OnGUI (draw the immediate-mode GUI, present the frame)
//   OnFrameEnd          after the main-thread queue, before deferred destroys and scene loads
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}
  virtual void OnFixedStep(float /*fixedDeltaTime*/) {}
  virtual void OnAfterFixedStep() {}
  virtual void OnAfterUpdate() {}
  virtual void OnRender() {}
  virtual void OnAfterGUI() {}
  virtual void OnFrameEnd() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
