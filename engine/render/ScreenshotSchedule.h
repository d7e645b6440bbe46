#pragma once
#include <optional>
#include <string>

namespace engine {

// --screenshot-every S DIR: a frame every S seconds of game time, written as DIR/frame_0001.png,
// frame_0002.png and so on. A frame that jumps over several due times takes one shot.
class ScreenshotSchedule {
 public:
  // `intervalSeconds` must be positive.
  ScreenshotSchedule(double intervalSeconds, std::string folder);

  // The path to write this frame to, or null when no shot is due at this game time.
  std::optional<std::string> Due(double gameTime);

 private:
  double interval_;
  std::string folder_;
  double next_;
  int count_ = 0;
};

}  // namespace engine
