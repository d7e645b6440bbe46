#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <cstdint>

namespace engine {

struct ColliderRecord;

// Closest hit among the colliders on the mask's layers, down to the part of a body's compound.
class LayerRayCallback : public btCollisionWorld::ClosestRayResultCallback {
 public:
  LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask);

  bool needsCollision(btBroadphaseProxy* proxy) const override;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

  const ColliderRecord* HitCollider() const { return hitCollider_; }

 private:
  std::uint32_t layerMask_;
  const ColliderRecord* hitCollider_ = nullptr;
};

}  // namespace engine
