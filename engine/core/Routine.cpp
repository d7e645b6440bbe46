/*
 * Links nested routines so that a finished child resumes its parent directly, and ends the whole
 * chain when one fails.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineFramePool.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  const bool stopped = promise.task != nullptr && promise.task->stopped;
  // After an error or stop the parent is not resumed, though it is still waiting.
  if (promise.continuation && !stopped) return promise.continuation;
  // Only the outermost routine, which has no parent, marks the task finished.
  if (promise.task != nullptr && !promise.continuation) promise.task->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
  child.promise().continuation = parent;
  // Sharing the task lets a stop flag set in the child reach its parents.
  child.promise().task = parent.promise().task;
  return child;
}

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  RoutineFramePool::Release(frame, size);
}

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Error("Routine stopped by an error: {}", error.what());
  } catch (...) {
    Log::Error("Routine stopped by an unknown error");
  }
  // Set before the final suspend, which reads it.
  if (task != nullptr) task->stopped = true;
}

}  // namespace engine
