#pragma once
#include <map>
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

// One state of a procedural animation. A state that does not loop holds its pose and, when it
// names a next state, moves on after its duration.
struct CharacterPose {
  std::string name{};
  float cyclesPerSecond = 0.0f;
  bool loops = true;
  float duration = 0.0f;
  std::string next{};
  // The whole character grows by this about its middle, PoseTable::middle.
  float scale = 1.0f;
  std::vector<PartMotion> motions{};
};

// The states every Animator moves between, the triggers that enter them and the parts they move.
// The application gives its own at start, before any Animator exists (they keep pointers into it);
// until then there is one still state.
struct PoseTable {
  std::vector<CharacterPose> states{CharacterPose{.name = "Still"}};  // the first is where one starts
  std::map<std::string, std::string, std::less<>> triggers{};  // trigger name -> state name
  std::vector<std::string> partNames{};
  // The centre a character grows about, in its own units.
  glm::vec3 middle{0.0f};
  // Nothing leaves this state (none when empty).
  std::string finalState{};

  const CharacterPose& Entry() const { return states.front(); }
  const CharacterPose* Find(std::string_view state) const;
  const CharacterPose* ForTrigger(std::string_view trigger) const;
  bool IsFinal(const CharacterPose& pose) const { return !finalState.empty() && pose.name == finalState; }

  static void Use(PoseTable table);
  static const PoseTable& Current();
};

}  // namespace engine
