#pragma once
#include <glm/vec3.hpp>

#include "engine/physics/ColliderShape.h"

namespace engine {

// A collider's shape with its object's scale baked in, in the collider's own frame. Both the
// Bullet shapes and the analytic overlap tests are built from it, so they always agree.
struct ScaledShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Sphere;
  glm::vec3 center{0.0f};
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere and capsule
  float halfSegment = 0.0f;     // capsule: half the distance between the cap centres
  int axis = 1;                 // capsule: 0 x, 1 y, 2 z

  // Throws std::invalid_argument for negative authored sizes. The scale may be negative (mirrored
  // objects) or zero (an object tweened away): sizes use its magnitude, floored at a tiny minimum.
  static ScaledShape From(const ColliderShape& shape, const glm::vec3& scale);
};

}  // namespace engine
