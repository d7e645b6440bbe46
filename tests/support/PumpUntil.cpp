/*
 * Waits on the calling thread by pumping web requests and queued main-thread work, without running
 * engine frames.
 */
#include "support/PumpUntil.h"

#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/WebRequest.h"

namespace testing_support {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // done() is tested before the deadline, so a limit of zero still succeeds if it already holds.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    engine::WebRequests::Pump();
    engine::MainThreadQueue::Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace testing_support
