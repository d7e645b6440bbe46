/*
 * Hands tasks to the thread through a deque under one mutex; one condition variable announces new
 * work, a finished task and shutdown.
 */
#include "engine/platform/SerialWorker.h"

namespace engine {

// thread_ is declared last, so the mutex, queue and flags exist before Loop uses them.
SerialWorker::SerialWorker() : thread_([this] { Loop(); }) {}

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SerialWorker::Run(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  changed_.notify_all();
}

void SerialWorker::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last task may still be running.
  changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void SerialWorker::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;  // stopping, and nothing is left to do
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    // Unlocked during the task, so Run does not wait for it and the task itself may queue more.
    lock.unlock();
    task();
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
