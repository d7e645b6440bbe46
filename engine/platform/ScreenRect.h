#pragma once

namespace engine {

// A rectangle on the screen in pixels, origin bottom left.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
