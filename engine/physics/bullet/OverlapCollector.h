#pragma once
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

struct ColliderRecord;

// Gathers the colliders whose broadphase boxes the query touches and keeps those the exact
// sphere test accepts. The output vector is the caller's, so its capacity is reused.
class OverlapCollector : public btBroadphaseAabbCallback {
 public:
  OverlapCollector(const glm::vec3& center, float radius, std::uint32_t layerMask,
                   std::vector<const ColliderRecord*>& found);

  bool process(const btBroadphaseProxy* proxy) override;

 private:
  void Consider(const ColliderRecord& collider);

  glm::vec3 center_;
  float radius_;
  std::uint32_t layerMask_;
  std::vector<const ColliderRecord*>& found_;
};

}  // namespace engine
