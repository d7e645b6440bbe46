#pragma once

namespace engine {

// The device's vibration motor. Desktops have none, so a vibration only counts itself, which lets
// tests see that one was asked for.
class Haptics {
 public:
  static void Vibrate();
  static int VibrationCount();
  static void ResetCount();
};

}  // namespace engine
