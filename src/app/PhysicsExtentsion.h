#pragma once
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Ray.h"
#include "engine/physics/ColliderHit.h"

namespace game {

// A ray cast that also leaves a debug line: blue to the hit point, green along the whole ray
// when nothing is hit.
class PhysicsExtentsion {
 public:
  static constexpr float RAY_DISPLAY_TIME = 1.0f;

  static std::optional<engine::ColliderHit> RaycastAndDraw(const engine::Ray& ray, float maxDistance,
                                                           std::uint32_t layerMask);
  static std::optional<engine::ColliderHit> RaycastAndDraw(const glm::vec3& origin, const glm::vec3& direction,
                                                           float maxDistance, std::uint32_t layerMask);
};

}  // namespace game
