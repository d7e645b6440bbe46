/*
 * Names the states of a video request; TBRewardAd treats SHOW and CLOSE as not final.
 */
#pragma once
#include "app/EnumTraits.h"

namespace game {

enum class TumblyVideoStatus : int { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };

GAME_ENUM_TRAITS(TumblyVideoStatus, NONET, NOREADY, SUCCESS, FAIL, CANCEL, SHOW, CLOSE);

}  // namespace game
