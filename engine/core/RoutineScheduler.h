#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineOwner.h"
#include "engine/core/RoutineTask.h"

namespace engine {

struct RoutineHandle {
  std::uint64_t id = 0;
  bool Valid() const { return id != 0; }
  friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

// Runs the started routines. A routine runs at once up to its first wait; a wait begun in one
// frame ends at the earliest in the next frame's routine phase (fixed-step waits at the next
// fixed step). A stopped routine is destroyed and never resumes.
class RoutineScheduler {
 public:
  static RoutineHandle Start(RoutineOwner& owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAllOf(RoutineOwner& owner);
  static void StopEverything();
  static bool IsRunning(RoutineHandle handle);
  static std::size_t Count();

  // The frame loop's two resume points.
  static void ResumeFrameWaits();
  static void ResumeFixedStepWaits();

  // Called by the awaitables.
  static void Suspend(Routine::Handle at, RoutineWait wait, double seconds);

 private:
  static void Resume(RoutineTask& task);
  static void MarkStopped(RoutineTask& task);
  static void RemoveEnded();
};

}  // namespace engine
