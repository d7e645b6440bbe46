#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref<T> can point at. The shared flag outlives the thing itself, so a
// handle can always ask whether its target still exists without touching freed memory. It is made
// when the first handle asks for it: most objects of a big scene are never the target of one,
// and a flag each was a third of a scene load's allocations.
class Lifeline {
 public:
  Lifeline() = default;
  // A copy is a different thing with a life of its own.
  Lifeline(const Lifeline&) {}
  Lifeline& operator=(const Lifeline&) { return *this; }
  ~Lifeline() {
    if (alive_) *alive_ = false;
  }

  const std::shared_ptr<bool>& AliveFlag() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
  }

 private:
  mutable std::shared_ptr<bool> alive_;
};

}  // namespace engine
