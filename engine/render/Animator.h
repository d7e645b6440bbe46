#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/PoseTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Drives a character's procedural poses: named triggers move it between the states of the
// PoseTable, and each frame (after Update) it places the table's named child parts (found
// anywhere below it) relative to the rest pose they had when it started, and scales its own
// object about the table's middle as the state says. Parts a model lacks are left alone. Prefab
// field: "speed".
class Animator : public Component {
 public:
  // A trigger waits for the next evaluation (after Update), which enters the state of the
  // latest trigger set and forgets the others. A name no state answers to is ignored, with one
  // warning per name.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Enters the named state at once, as a trigger would; not out of the final state. A name no
  // state has is ignored, with one warning per name.
  void Play(std::string_view state);
  const std::string& CurrentStateName() const { return State().name; }
  bool IsInState(std::string_view name) const { return State().name == name; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  void Visit(FieldVisitor& visitor) override;
  void Start() override;
  void LateUpdate() override;

 private:
  struct Part {
    Ref<Transform> transform;
    glm::vec3 restPosition;
    glm::quat restRotation;
  };
  void FindParts();
  void TakePendingTrigger();
  void Enter(const CharacterPose& pose);
  void ApplyPose();
  void ApplyScale();
  const CharacterPose& State() const { return state_ ? *state_ : PoseTable::Current().Entry(); }

  float speed_ = 1.0f;
  // Null until the first state is entered: the table's entry state.
  const CharacterPose* state_ = nullptr;
  float stateTime_ = 0.0f;
  std::vector<std::string> pending_;
  std::vector<std::pair<std::string, Part>> parts_;
  float appliedScale_ = 1.0f;
};

}  // namespace engine
