/*
 * Names the states of an interstitial, with fixed integer values.
 */
#pragma once
#include "app/EnumTraits.h"

namespace game {

enum class TumblyIntersitialStatus : int { SHOW = 0, FAIL = 1, CLOSE = 2 };

GAME_ENUM_TRAITS(TumblyIntersitialStatus, SHOW, FAIL, CLOSE);

}  // namespace game
