/*
 * Forwards game code's static calls to the PhysicsSystem's world and turns the user ids its
 * queries find back into components.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"

namespace engine {

void Physics::SetGravity(const glm::vec3& gravity) { PhysicsSystem::Get().World().SetGravity(gravity); }

glm::vec3 Physics::Gravity() { return PhysicsSystem::Get().World().Gravity(); }

std::size_t Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                   std::vector<Collider*>& out) {
  PhysicsSystem& system = PhysicsSystem::Get();
  std::vector<PhysicsUserId>& ids = system.QueryIds();
  system.World().OverlapSphere(center, radius, layerMask, ids);
  out.clear();
  for (PhysicsUserId id : ids) {
    // An id without a registered collider is dropped, so the count returned can be lower than the
    // number of ids the world found.
    if (Collider* collider = system.FindCollider(id)) out.push_back(collider);
  }
  return out.size();
}

std::optional<ColliderHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            std::uint32_t layerMask) {
  PhysicsSystem& system = PhysicsSystem::Get();
  const std::optional<RaycastHit> hit = system.World().Raycast(origin, direction, maxDistance, layerMask);
  if (!hit) return std::nullopt;
  Collider* collider = system.FindCollider(hit->userId);
  // The world gives the nearest hit alone, so if that collider is not registered the answer is
  // nothing, not the next one behind it.
  if (collider == nullptr) return std::nullopt;
  return ColliderHit{hit->point, hit->normal, hit->distance, collider};
}

}  // namespace engine
