#pragma once
#include <coroutine>
#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class RoutineOwner;

enum class RoutineWait { Running, NextFrame, ScaledSeconds, RealSeconds, FixedStep };

// One started routine: its outermost coroutine, where it resumes, and what it waits for.
struct RoutineTask {
  std::uint64_t id = 0;
  RoutineOwner* owner = nullptr;
  Routine routine;
  std::coroutine_handle<> resumePoint;
  RoutineWait wait = RoutineWait::Running;
  double until = 0.0;
  std::int64_t sinceFrame = 0;
  std::int64_t sinceFixedStep = 0;
  bool running = false;
  bool finished = false;
  bool stopped = false;
};

}  // namespace engine
