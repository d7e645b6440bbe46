/*
 * Numbers the vibration patterns and names them again for GAME_ENUM_TRAITS, so a new one belongs
 * in both lists.
 */
#pragma once
#include "app/EnumTraits.h"

namespace game {

enum class EVibrationType : int {
  VibrateSuperLight_Peek = 0,
  VibrateLight_Pop = 1,
  VibrateLightLong_Cancelled = 2,
  Success = 3,
  Failed = 4,
};

GAME_ENUM_TRAITS(EVibrationType, VibrateSuperLight_Peek, VibrateLight_Pop, VibrateLightLong_Cancelled, Success, Failed);

}  // namespace game
