/*
 * Measures frame time on a steady clock, optionally sleeping first to hold a target rate.
 */
#include "engine/core/RealClock.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {
constexpr double kLongestFrame = 1.0 / 3.0;
}

RealClock::RealClock() : start_(SteadyClock::now()), lastFrame_(start_) {}

double RealClock::NextFrame(int targetFrameRate) {
  if (targetFrameRate > 0) {
    const auto frameLength = std::chrono::duration<double>(1.0 / targetFrameRate);
    // Waits from the last frame's time, so work already done counts: at 50 frames per second, 5 ms
    // of work leaves 15 ms.
    std::this_thread::sleep_until(lastFrame_ + std::chrono::duration_cast<SteadyClock::duration>(frameLength));
  }
  const SteadyClock::time_point now = SteadyClock::now();
  const double elapsed = std::chrono::duration<double>(now - lastFrame_).count();
  // Stores the uncapped time, so a stall's excess is dropped.
  lastFrame_ = now;
  return std::min(elapsed, kLongestFrame);
}

double RealClock::SinceStartup() const {
  return std::chrono::duration<double>(SteadyClock::now() - start_).count();
}

}  // namespace engine
