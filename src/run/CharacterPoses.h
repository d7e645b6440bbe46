#pragma once
#include <glm/glm.hpp>

#include "engine/render/PoseTable.h"

namespace game {

// The characters' states ("Idle", "Run", "Fly", "PreLand", "PreRoll", "Roll", "Dead") and the
// triggers that enter them ("new_run", "fly", "new_preland", "new_preroll", "dead_by_toge"),
// given to every Animator as the engine's pose table when the game is linked in.
class CharacterPoses {
 public:
  // The centre of a character about one unit tall standing on y = 0: where a curled one is round.
  static constexpr glm::vec3 kMiddle{0.0f, 0.5f, 0.0f};

  static engine::PoseTable Table();
};

}  // namespace game
