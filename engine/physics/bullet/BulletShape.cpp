#include "engine/physics/bullet/BulletShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/BulletMath.h"

namespace engine {
namespace {

std::unique_ptr<btCollisionShape> MakeCapsule(const ScaledShape& capsule) {
  const float segment = capsule.halfSegment * 2.0f;
  switch (capsule.axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(capsule.radius, segment);
    case 2: return std::make_unique<btCapsuleShapeZ>(capsule.radius, segment);
    default: return std::make_unique<btCapsuleShape>(capsule.radius, segment);
  }
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const ScaledShape& shape) {
  switch (shape.kind) {
    case ScaledShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ScaledShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ScaledShape::Kind::Capsule: return MakeCapsule(shape);
  }
  return std::make_unique<btSphereShape>(shape.radius);
}

}  // namespace engine
