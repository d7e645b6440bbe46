#pragma once

namespace game {

// How the ball is moving; steering works while rolling or jumping.
enum class PlayerState : int { Rolling = 0, Jumping = 1, HitWallLeftRight = 2 };

}  // namespace game
