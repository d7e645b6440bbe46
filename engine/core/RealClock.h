#pragma once
#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

// Wall-clock time for the window. A long stall (a breakpoint, a dragged window) counts as at
// most a third of a second, so the game does not leap ahead.
class RealClock final : public Clock {
 public:
  RealClock();
  double NextFrame(int targetFrameRate) override;
  double SinceStartup() const override;

 private:
  using SteadyClock = std::chrono::steady_clock;
  SteadyClock::time_point start_;
  SteadyClock::time_point lastFrame_;
};

}  // namespace engine
