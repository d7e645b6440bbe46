/*
 * Filters a Bullet ray test by layer and remembers which collider record was hit, leaving the
 * closest-hit bookkeeping to the base class.
 */
#include "engine/physics/bullet/LayerRayCallback.h"

#include "engine/physics/bullet/WorldRecords.h"

namespace engine {

LayerRayCallback::LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
    : ClosestRayResultCallback(from, to), layerMask_(layerMask) {}

bool LayerRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
  const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
  // A body's parts are judged one by one as they are hit.
  if (object.getUserIndex() == kBodyObject) return true;
  const ColliderRecord* collider = ColliderOfObject(object, -1);
  return collider != nullptr && OnLayers(*collider, layerMask_);
}

btScalar LayerRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
  // For a compound, Bullet passes the child index in the triangle index field. A plain shape has
  // no shape info, and -1 serves because its record is found without an index.
  const int part = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
  const ColliderRecord* collider = ColliderOfObject(*result.m_collisionObject, part);
  // Returning the fraction unchanged leaves the ray at its length, so a collider behind the
  // rejected one can still be hit.
  if (collider == nullptr || !OnLayers(*collider, layerMask_)) return m_closestHitFraction;
  hitCollider_ = collider;
  return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
}

}  // namespace engine
