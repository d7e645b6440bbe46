#pragma once
#include <cstdint>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsPose.h"

namespace engine {

// Everything a collider is made from. With a body, the pose is relative to the body (a collider
// on a child object); without one, the collider is static and the pose is its world placement.
struct ColliderDesc {
  ColliderShape shape = SphereShape{};
  glm::vec3 scale{1.0f};
  PhysicsPose pose;
  BodyHandle body;
  PhysicsUserId userId = 0;
  int layer = 0;  // 0..31
  bool isTrigger = false;
  bool enabled = true;
};

}  // namespace engine
