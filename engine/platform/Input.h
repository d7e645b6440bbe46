#pragma once
#include <glm/glm.hpp>

namespace engine {

// The pointer: the mouse and the first finger on a touch screen are one pointer (button 0).
// Positions are in screen pixels with the origin at the bottom left. Presses and releases count
// for the frame they arrive in; the frame loop calls NextFrame before pumping the window's events.
class Input {
 public:
  static constexpr int kButtons = 3;

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec3 MousePosition();
  // 1 while the pointer is pressed, else 0: multi-touch is off.
  static int TouchCount();

  // Pointer events, from the window or injected by scripted input and tests.
  static void PointerDown(const glm::vec2& position, int button = 0);
  static void PointerMove(const glm::vec2& position);
  static void PointerUp(const glm::vec2& position, int button = 0);

  static void NextFrame();
  static void Reset();
};

}  // namespace engine
