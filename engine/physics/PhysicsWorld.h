#pragma once
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/BodyDesc.h"
#include "engine/physics/ColliderDesc.h"
#include "engine/physics/ContactReport.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// The 3D simulation the physics components stand on, backed by Bullet.
//
// Bodies carry mass, velocity and constraints; colliders carry a shape, a layer and the trigger
// and enabled flags. A collider joins a body (its solid colliders form the body's compound shape;
// its triggers follow the body) or, without one, is static. Every call with an unknown or stale
// handle throws std::invalid_argument: that is a bug in the caller, never a data problem.
//
// The frame loop calls Step(fixed dt) once per fixed step, then reads Contacts().
class PhysicsWorld {
 public:
  // A manifold point counts as touching at or below this separation. Bullet reports points a
  // little before the shapes meet; resting contacts hover around zero.
  static constexpr float kTouchDistance = 0.01f;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(const glm::vec3& gravity);
  glm::vec3 Gravity() const;

  // One simulation step of exactly dt seconds; a dt that is not positive is refused with an
  // error line and changes nothing.
  void Step(float dt);
  // The contact changes of the latest step.
  const ContactReport& Contacts() const;

  BodyHandle CreateBody(const BodyDesc& desc);
  // Colliders of the body stay, as static colliders where they are now.
  void DestroyBody(BodyHandle body);
  PhysicsUserId BodyUserId(BodyHandle body) const;

  // Immediate placement, for transform writes; resets nothing else.
  void SetPose(BodyHandle body, const PhysicsPose& pose);
  // The pose after the latest step (or placement), for the transform sync.
  PhysicsPose Pose(BodyHandle body) const;
  // Kinematic bodies travel there during the next step, pushing what is in the way; dynamic
  // bodies are placed there at the start of the next step, keeping their velocity.
  void MovePosition(BodyHandle body, const glm::vec3& position);
  void MoveRotation(BodyHandle body, const glm::quat& rotation);

  void SetKinematic(BodyHandle body, bool isKinematic);
  bool IsKinematic(BodyHandle body) const;
  void SetMass(BodyHandle body, float mass);  // must be positive
  float Mass(BodyHandle body) const;
  // Frozen axes are cleared from the velocities as the constraints or velocities are set.
  void SetConstraints(BodyHandle body, int constraints);
  int Constraints(BodyHandle body) const;
  void SetVelocity(BodyHandle body, const glm::vec3& velocity);
  glm::vec3 Velocity(BodyHandle body) const;
  void SetAngularVelocity(BodyHandle body, const glm::vec3& radiansPerSecond);
  glm::vec3 AngularVelocity(BodyHandle body) const;
  // Accumulates until the next step; frozen axes ignore it. Kinematic bodies ignore it.
  void AddForce(BodyHandle body, const glm::vec3& force, ForceMode mode);

  ColliderHandle CreateCollider(const ColliderDesc& desc);
  void DestroyCollider(ColliderHandle collider);
  PhysicsUserId ColliderUserId(ColliderHandle collider) const;
  BodyHandle BodyOf(ColliderHandle collider) const;
  // A body to join, or none to become static at the current world placement.
  void AttachCollider(ColliderHandle collider, BodyHandle body);
  void SetColliderShape(ColliderHandle collider, const ColliderShape& shape);
  // The object's world scale; the shape's size and centre follow it.
  void SetColliderScale(ColliderHandle collider, const glm::vec3& scale);
  // World placement for static colliders, placement relative to the body otherwise.
  void SetColliderPose(ColliderHandle collider, const PhysicsPose& pose);
  void SetColliderEnabled(ColliderHandle collider, bool enabled);
  bool IsColliderEnabled(ColliderHandle collider) const;
  void SetColliderTrigger(ColliderHandle collider, bool isTrigger);
  void SetColliderLayer(ColliderHandle collider, int layer);  // 0..31

  // Enabled colliders (triggers included) on the mask's layers that reach into the sphere, in
  // creation order. Fills `userIds` (cleared first; its capacity is reused) and returns the count.
  std::size_t OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                            std::vector<PhysicsUserId>& userIds) const;
  // The nearest enabled collider (triggers included) on the mask's layers along the ray.
  std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    std::uint32_t layerMask) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
