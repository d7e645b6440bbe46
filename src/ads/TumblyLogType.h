#pragma once
#include "app/EnumTraits.h"

namespace game {

// Where the publisher's analytics would send an event; combinable flags.
enum class TumblyLogType : int { GA = 1, Umeng = 2, Adjust = 4, Reyun = 8, Firebase = 16, TumblySdk = 32 };

constexpr TumblyLogType operator|(TumblyLogType a, TumblyLogType b) {
  return static_cast<TumblyLogType>(static_cast<int>(a) | static_cast<int>(b));
}

GAME_ENUM_TRAITS(TumblyLogType, GA, Umeng, Adjust, Reyun, Firebase, TumblySdk);

}  // namespace game
