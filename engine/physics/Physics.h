#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/ColliderHit.h"

namespace engine {

class Collider;

// The global side of physics for game code: gravity and the scene queries. Queries see the
// colliders as of the latest fixed step (new ones at once); transform changes since then count
// from the next step on.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  static void SetGravity(const glm::vec3& gravity);
  static glm::vec3 Gravity();

  // Enabled colliders (triggers included) on the mask's layers reaching into the sphere, in
  // creation order. `out` is cleared first and its capacity reused, so a warm query allocates
  // nothing. Returns the count.
  static std::size_t OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                   std::vector<Collider*>& out);
  // The nearest enabled collider (triggers included) along the ray; the direction need not be
  // of unit length. Nothing for a zero direction or a distance that is not positive.
  static std::optional<ColliderHit> Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
