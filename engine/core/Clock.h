#pragma once

namespace engine {

// Where the frame loop gets its time from: a stepping clock for tests and headless runs, a real
// one for the window.
class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since the previous frame. A real clock may wait here to keep the target frame rate.
  virtual double NextFrame(int targetFrameRate) = 0;
  virtual double SinceStartup() const = 0;
};

}  // namespace engine
