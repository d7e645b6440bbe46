#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ScaledShape.h"

namespace engine {

// The Bullet primitive for a scaled shape, centred on its own origin (the centre offset is the
// caller's to place).
std::unique_ptr<btCollisionShape> MakeBulletShape(const ScaledShape& shape);

}  // namespace engine
