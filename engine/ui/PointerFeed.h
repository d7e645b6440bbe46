#pragma once

namespace engine {

// Hands the engine pointer (engine::Input) to the UI: presses, moves and releases become
// UISystem pointer events, and the position with the button state goes to ImmediateGui. It reads
// the button's held state as well as this frame's flags, so a press or release whose frame has
// already turned is still delivered, and a tap inside one frame is a press then a release.
class PointerFeed {
 public:
  // Once a frame, after window events and scripted input have reached Input and before the UI
  // routes its events (the display session's frame start).
  static void Feed();
  // Forgets what was fed (boot).
  static void Reset();
};

}  // namespace engine
