#pragma once
#include <coroutine>
#include <cstddef>
#include <utility>

namespace engine {

struct RoutineTask;

// The return type of a routine: a C++20 coroutine run by the frame loop on behalf of a component.
//   Routine Blink(Ref<Object> target, float seconds) {
//     co_await WaitForSeconds(seconds);
//     if (target) target->SetActive(false);
//   }
//   StartRoutine(Blink(target, 0.5f));
// A routine does nothing until started. Awaiting another Routine runs it to its end first.
// Take arguments by value and keep each co_await a statement of its own; never make a capturing
// lambda a routine (its captures die with the lambda, not with the routine).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception();
    // Frames come from RoutineFramePool, so starting a routine in a warm frame loop allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  struct NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle GetHandle() const { return handle_; }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace engine
