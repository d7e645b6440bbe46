/*
 * Plain values describing one body; the defaults give a non-kinematic body of mass 1 without
 * constraints.
 */
#pragma once
#include "engine/physics/PhysicsHandles.h"
#include "engine/physics/PhysicsPose.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

struct BodyDesc {
  PhysicsPose pose;
  float mass = 1.0f;
  bool isKinematic = false;
  int constraints = kConstraintsNone;
  PhysicsUserId userId = 0;
};

}  // namespace engine
