#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// How one named part of a character moves in a state: a fixed offset plus a sine swing,
// rotations in Euler degrees, positions in the part's local units.
struct PartMotion {
  std::string part{};
  glm::vec3 rotation{0.0f};
  glm::vec3 rotationSwing{0.0f};
  glm::vec3 position{0.0f};
  glm::vec3 positionSwing{0.0f};
  float phase = 0.0f;  // in turns, so opposite limbs swing half a turn apart
};

// One state of the character's procedural animation. A state that does not loop holds its pose
// and, when it names a next state, moves on after its duration.
struct CharacterPose {
  std::string name{};
  float cyclesPerSecond = 0.0f;
  bool loops = true;
  float duration = 0.0f;
  std::string next{};
  // The whole character grows by this about its middle, CharacterPoses::kMiddle.
  float scale = 1.0f;
  std::vector<PartMotion> motions{};
};

// The characters' states ("Idle", "Run", "Fly", "PreLand", "PreRoll", "Roll", "Dead") and the
// triggers that enter them ("new_run", "fly", "new_preland", "new_preroll", "dead_by_toge").
class CharacterPoses {
 public:
  // The centre of a character about one unit tall standing on y = 0: where a curled one is round.
  static constexpr glm::vec3 kMiddle{0.0f, 0.5f, 0.0f};

  static const CharacterPose& Entry();
  static const std::vector<std::string>& PartNames();
  static const CharacterPose* Find(std::string_view state);
  static const CharacterPose* ForTrigger(std::string_view trigger);
  // The death pose is final: nothing leaves it.
  static bool IsFinal(const CharacterPose& pose);
};

}  // namespace engine
