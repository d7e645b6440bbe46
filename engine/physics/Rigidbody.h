#pragma once
#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/scene/Component.h"

namespace engine {

// A simulated body for the colliders on its object and below it. Dynamic bodies write their pose
// to the transform after each fixed step; moving the transform of one teleports it. Kinematic
// bodies follow their transform (tweened floors and rails) or MovePosition, travelling during
// the step so they push what is in the way. The body exists while the component is live; a
// disabled one leaves its colliders static where they are until it comes back.
class Rigidbody : public Component {
 public:
  float Mass() const { return mass_; }
  void SetMass(float mass);  // positive; other values are refused with an error line
  bool IsKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool isKinematic);
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool useGravity) { useGravity_ = useGravity; }
  // The RigidbodyConstraints flags: 116, 112, 4, 0 as the course data uses them.
  int Constraints() const;
  void SetConstraints(int constraints);
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(glm::vec3 radiansPerSecond);

  // Where the body is, a move requested this step included, so moves of several frames between
  // two steps add up.
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  // Teleport now, transform included.
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  // Arrive there during the next step.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  void Visit(FieldVisitor& visitor) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Physics machinery, around each step.
  BodyHandle Handle() const { return handle_; }
  void PushToWorld(const glm::vec3& gravity);
  void PullFromWorld();

 private:
  PhysicsPose TransformPose() const;
  void WriteTransform(const PhysicsPose& pose);

  float mass_ = 1.0f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  glm::vec3 velocity_{0.0f};
  glm::vec3 angularVelocity_{0.0f};
  int constraints_ = kConstraintsNone;

  PhysicsUserId userId_ = 0;
  BodyHandle handle_;
  PhysicsPose synced_;  // the pose the transform and the body last agreed on
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
};

}  // namespace engine
