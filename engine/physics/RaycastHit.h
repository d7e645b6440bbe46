/*
 * Result of one raycast, with the struck collider given both by handle and by user id.
 */
#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/PhysicsHandles.h"

namespace engine {

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  ColliderHandle collider;
  PhysicsUserId userId = 0;
};

}  // namespace engine
