#pragma once
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

// Decides which objects Bullet pairs up at all: nothing with its own body, no two static
// colliders, and kinematic or static solids only meet a dynamic body (triggers meet anything).
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
