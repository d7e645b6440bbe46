#pragma once
#include <functional>

namespace engine {

// Who calls the frames. A desktop program loops until the frame function says stop and then
// finishes; a browser page must return to the browser between frames, so there the animation
// frames call the frame function, Run returns at once and the finish runs after the last frame.
class FrameLoop {
 public:
  using Frame = std::function<bool()>;  // runs one frame; false when no more frames are wanted
  using Finish = std::function<int()>;  // after the last frame; returns the exit status
  // The exit status from `finish` (a browser page: 0 at once, its finish comes later).
  static int Run(Frame frame, Finish finish);
};

}  // namespace engine
