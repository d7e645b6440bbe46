#pragma once
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "engine/physics/ScaledShape.h"

namespace engine {

// The Bullet primitive for a scaled shape, centred on its own origin (the centre offset is the
// caller's to place).
std::unique_ptr<btCollisionShape> MakeBulletShape(const ScaledShape& shape);

// Resizes in place a shape that MakeBulletShape made from `built` so that it matches `wanted`,
// through Bullet's local scaling, so a collider growing every step keeps its shape and its
// place in the world. False when the shape cannot follow (another kind, or a box shrunk inside
// its collision margin): the caller builds a new one instead.
bool ResizeBulletShape(btCollisionShape& shape, const ScaledShape& built, const ScaledShape& wanted);

}  // namespace engine
