#pragma once
#include "engine/core/Routine.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

template <RoutineWait Kind>
struct RoutineWaitAwaiter {
  double seconds = 0.0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle at) const { RoutineScheduler::Suspend(at, Kind, seconds); }
  void await_resume() const noexcept {}
};

// Scaled game time: under a time scale of 0 it never ends. A wait of 0 still lasts a frame.
inline RoutineWaitAwaiter<RoutineWait::ScaledSeconds> WaitForSeconds(double seconds) {
  return {seconds};
}
inline RoutineWaitAwaiter<RoutineWait::RealSeconds> WaitForSecondsRealtime(double seconds) {
  return {seconds};
}
inline RoutineWaitAwaiter<RoutineWait::NextFrame> NextFrame() { return {}; }
// Resumes after the next fixed step's FixedUpdate and physics.
inline RoutineWaitAwaiter<RoutineWait::FixedStep> WaitForFixedStep() { return {}; }

}  // namespace engine
