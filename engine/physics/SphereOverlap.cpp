/*
 * Moves the query centre into the shape's own frame, where the shape is axis-aligned around the
 * origin, and compares its distance from the shape with the query radius.
 */
#include "engine/physics/SphereOverlap.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {
namespace {

float BoxDistance(const ScaledShape& box, const glm::vec3& local) {
  // A point inside the box clamps to itself, giving distance 0.
  const glm::vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
  return glm::length(local - nearest);
}

float CapsuleDistance(const ScaledShape& capsule, const glm::vec3& local) {
  glm::vec3 nearest(0.0f);
  nearest[capsule.axis] = glm::clamp(local[capsule.axis], -capsule.halfSegment, capsule.halfSegment);
  // Negative inside the capsule, which still passes the comparison with the radius.
  return glm::length(local - nearest) - capsule.radius;
}

}  // namespace

bool SphereOverlaps(const ScaledShape& shape, const PhysicsPose& frame, const glm::vec3& center, float radius) {
  // The shape's centre is in collider space, so it is subtracted after the rotation is undone.
  const glm::vec3 local = glm::inverse(frame.rotation) * (center - frame.position) - shape.center;
  switch (shape.kind) {
    case ScaledShape::Kind::Box: return BoxDistance(shape, local) <= radius;
    case ScaledShape::Kind::Sphere: return glm::length(local) <= radius + shape.radius;
    case ScaledShape::Kind::Capsule: return CapsuleDistance(shape, local) <= radius;
  }
  return false;
}

}  // namespace engine
