#pragma once

namespace game {

// The shop's button layout under the grid.
enum class MenuType : int { None = 0, OnlyCoin = 1, UnlockAndCoin = 2, LockTouch = 3 };

}  // namespace game
