#pragma once
#include "engine/core/Clock.h"

namespace engine {

// Advances exactly one step per frame, whatever the wall clock says, so runs replay exactly.
class SteppingClock final : public Clock {
 public:
  explicit SteppingClock(double step = 1.0 / 60.0) : step_(step) {}
  double NextFrame(int) override {
    elapsed_ += step_;
    return step_;
  }
  double SinceStartup() const override { return elapsed_; }

 private:
  double step_;
  double elapsed_ = 0.0;
};

}  // namespace engine
