#pragma once
#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/scene/Lifeline.h"

namespace engine {

[[noreturn]] void ReportDeadReference();

// Weak handle to an object or a component. Once the target is destroyed the handle compares
// equal to null; it never reaches freed memory. Game code keeps these across frames.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target != nullptr) alive_ = target->AliveFlag();
  }
  template <typename U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  // Dereferencing a destroyed or unset handle is a programming error; it stops the program with
  // a clear message instead of reading freed memory.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  friend bool operator==(const Ref& ref, std::nullptr_t) { return ref.Get() == nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& ref, const T* target) { return ref.Get() == target; }

 private:
  T* Checked() const {
    T* target = Get();
    if (target == nullptr) ReportDeadReference();
    return target;
  }

  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
