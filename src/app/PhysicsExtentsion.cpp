/*
 * Casts a ray through the physics engine and adds a debug line that shows the outcome for
 * RAY_DISPLAY_TIME. The result of the cast is returned unchanged, and the overload for a Ray only
 * unpacks it into origin and direction.
 */
#include "app/PhysicsExtentsion.h"

#include "engine/core/DebugLines.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr engine::Color kHitColor{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kMissColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

std::optional<engine::ColliderHit> PhysicsExtentsion::RaycastAndDraw(const engine::Ray& ray, float maxDistance,
                                                                     std::uint32_t layerMask) {
  return RaycastAndDraw(ray.origin, ray.direction, maxDistance, layerMask);
}

std::optional<engine::ColliderHit> PhysicsExtentsion::RaycastAndDraw(const glm::vec3& origin,
                                                                     const glm::vec3& direction, float maxDistance,
                                                                     std::uint32_t layerMask) {
  std::optional<engine::ColliderHit> hit = engine::Physics::Raycast(origin, direction, maxDistance, layerMask);
  if (hit) {
    engine::DebugLines::Add(origin, hit->point, kHitColor, RAY_DISPLAY_TIME);
  } else {
    // direction is not normalised here, so the line is maxDistance long only for a unit vector:
    // (0, 0, 2) with 5 draws 10 units.
    engine::DebugLines::Add(origin, origin + direction * maxDistance, kMissColor, RAY_DISPLAY_TIME);
  }
  return hit;
}

}  // namespace game
