#pragma once
#include "ads/EVibrationType.h"

namespace game {

// Haptic feedback behind the player's vibration setting.
class CustomVibration {
 public:
  // Patterned haptics are not produced in this build; with vibration off it logs "NO VIBRATE !!!".
  static void Do(EVibrationType type, bool fallback = false);
  // One plain vibration, when the player allows it.
  static void Vibrate();
};

}  // namespace game
