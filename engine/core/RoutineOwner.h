#pragma once

namespace engine {

// Whoever routines belong to (a component); the scheduler keeps the count so stopping the
// routines of an owner that has none costs nothing.
class RoutineOwner {
 public:
  int RunningRoutines() const { return runningRoutines_; }

 private:
  friend class RoutineScheduler;
  int runningRoutines_ = 0;
};

}  // namespace engine
