/*
 * Collects callbacks under a mutex and runs them in batches.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {
std::mutex mutex;
std::vector<std::function<void()>> pending;
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex);
  pending.push_back(std::move(work));
}

void MainThreadQueue::Pump() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex);
    // Swapping lets the work run unlocked, so a callback can call Post without deadlocking on this
    // mutex.
    ready.swap(pending);
  }
  for (auto& work : ready) work();
}

bool MainThreadQueue::Empty() {
  std::lock_guard lock(mutex);
  return pending.empty();
}

}  // namespace engine
