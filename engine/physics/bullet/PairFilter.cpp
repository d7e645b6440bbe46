/*
 * Chooses which pairs reach Bullet's narrow phase, from the body and trigger flag behind each
 * proxy.
 */
#include "engine/physics/bullet/PairFilter.h"

#include "engine/physics/bullet/WorldRecords.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto& object0 = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto& object1 = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  const BodyRecord* body0 = BodyOfObject(object0);
  const BodyRecord* body1 = BodyOfObject(object1);
  if (body0 != nullptr && body0 == body1) return false;
  const Mobility mobility0 = MobilityOf(body0);
  const Mobility mobility1 = MobilityOf(body1);
  // Comes before the trigger test, so a static trigger and a static collider do not pair. A
  // kinematic body meets a static trigger, but not a static solid.
  if (mobility0 == Mobility::Static && mobility1 == Mobility::Static) return false;
  if (IsTriggerObject(object0) || IsTriggerObject(object1)) return true;
  return mobility0 == Mobility::Dynamic || mobility1 == Mobility::Dynamic;
}

}  // namespace engine
