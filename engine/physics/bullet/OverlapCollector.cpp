/*
 * Bullet calls process for each broadphase proxy the query box touches, and the colliders behind
 * it that pass the layer and sphere tests are appended to the caller's vector. That vector is not
 * cleared here, and it holds plain pointers to the records.
 */
#include "engine/physics/bullet/OverlapCollector.h"

#include "engine/physics/SphereOverlap.h"
#include "engine/physics/bullet/WorldRecords.h"

namespace engine {

OverlapCollector::OverlapCollector(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                   std::vector<const ColliderRecord*>& found)
    : center_(center), radius_(radius), layerMask_(layerMask), found_(found) {}

bool OverlapCollector::process(const btBroadphaseProxy* proxy) {
  const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (object.getUserIndex() == kBodyObject) {
    // One box encloses the whole body, so touching it says nothing about a single part; each is
    // tested alone.
    for (const ColliderRecord* part : static_cast<const BodyRecord*>(object.getUserPointer())->compoundChildren) {
      Consider(*part);
    }
  } else if (const ColliderRecord* collider = ColliderOfObject(object, -1)) {
    Consider(*collider);
  }
  return true;
}

void OverlapCollector::Consider(const ColliderRecord& collider) {
  if (!OnLayers(collider, layerMask_)) return;
  if (SphereOverlaps(collider.scaled, ColliderFrame(collider), center_, radius_)) found_.push_back(&collider);
}

}  // namespace engine
