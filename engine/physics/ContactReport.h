#pragma once
#include <glm/vec3.hpp>

#include <vector>

#include "engine/physics/PhysicsHandles.h"

namespace engine {

struct ContactPoint {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // points from collider B towards collider A
  float separation = 0.0f; // negative when the shapes overlap
};

// Two touching colliders; A is always the one created first.
struct ContactPair {
  ColliderHandle colliderA;
  ColliderHandle colliderB;
  PhysicsUserId userA = 0;
  PhysicsUserId userB = 0;
};

struct CollisionContact : ContactPair {
  std::vector<ContactPoint> points;
};

// What changed during one step, each list ordered by (colliderA, colliderB). Pairs with a
// trigger land in the trigger lists; stay lists every pair touching after the step, the first
// step included. A pair whose collider was disabled or destroyed ends with an exit carrying the
// handles and ids it had.
struct ContactReport {
  std::vector<CollisionContact> collisionEnter;
  std::vector<ContactPair> collisionExit;
  std::vector<ContactPair> triggerEnter;
  std::vector<ContactPair> triggerStay;
  std::vector<ContactPair> triggerExit;

  void Clear() {
    collisionEnter.clear();
    collisionExit.clear();
    triggerEnter.clear();
    triggerStay.clear();
    triggerExit.clear();
  }
};

}  // namespace engine
