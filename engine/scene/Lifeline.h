#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref<T> can point at. The shared flag outlives the thing itself, so a
// handle can always ask whether its target still exists without touching freed memory.
class Lifeline {
 public:
  Lifeline() : alive_(std::make_shared<bool>(true)) {}
  // A copy is a different thing with a life of its own.
  Lifeline(const Lifeline&) : Lifeline() {}
  Lifeline& operator=(const Lifeline&) { return *this; }
  ~Lifeline() { *alive_ = false; }

  const std::shared_ptr<bool>& AliveFlag() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
