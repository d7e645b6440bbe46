#pragma once

namespace engine {

// The screen in pixels. The window (or the --screen setting when headless) keeps it current.
class Screen {
 public:
  static int Width();
  static int Height();
  static void SetSize(int width, int height);
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
