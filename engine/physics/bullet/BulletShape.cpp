/*
 * Creates Bullet shapes from scaled dimensions, or resizes an existing one in place. A false
 * result from resizing means the shape was left alone and a new one has to be made. The centre
 * offset is not part of the Bullet shape, so the caller has to place it.
 */
#include "engine/physics/bullet/BulletShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/BulletMath.h"

namespace engine {
namespace {

std::unique_ptr<btCollisionShape> MakeCapsule(const ScaledShape& capsule) {
  // Bullet wants the full distance between the cap centres, not the total height.
  const float segment = capsule.halfSegment * 2.0f;
  switch (capsule.axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(capsule.radius, segment);
    case 2: return std::make_unique<btCapsuleShapeZ>(capsule.radius, segment);
    default: return std::make_unique<btCapsuleShape>(capsule.radius, segment);
  }
}

bool ResizeBox(btBoxShape& box, const ScaledShape& built, const ScaledShape& wanted) {
  const float margin = box.getMargin();
  // Bullet stores a box's extents with the margin taken off, so a smaller half extent would turn
  // negative.
  if (wanted.halfExtents.x < margin || wanted.halfExtents.y < margin || wanted.halfExtents.z < margin) return false;
  // Local scaling is relative to the size at construction, not the current one: built at 2 and
  // wanted at 3 gives 1.5.
  box.setLocalScaling(ToBullet(wanted.halfExtents / built.halfExtents));
  return true;
}

bool ResizeCapsule(btCapsuleShape& capsule, const ScaledShape& built, const ScaledShape& wanted) {
  if (wanted.axis != built.axis) return false;
  // A capsule built as a sphere has no segment to scale.
  if (built.halfSegment == 0.0f && wanted.halfSegment != 0.0f) return false;
  btVector3 scaling;
  scaling.setValue(wanted.radius / built.radius, wanted.radius / built.radius, wanted.radius / built.radius);
  // Length scales apart from the radius: radius 0.5 to 1 gives 2 across, half segment 1 to 3 gives
  // 3 along. With no segment, 1 avoids dividing by zero.
  scaling[built.axis] = built.halfSegment == 0.0f ? 1.0f : wanted.halfSegment / built.halfSegment;
  capsule.setLocalScaling(scaling);
  return true;
}

}  // namespace

bool ResizeBulletShape(btCollisionShape& shape, const ScaledShape& built, const ScaledShape& wanted) {
  // The casts below rely on `built` being the description this shape was constructed from.
  if (wanted.kind != built.kind) return false;
  switch (wanted.kind) {
    case ScaledShape::Kind::Box: return ResizeBox(static_cast<btBoxShape&>(shape), built, wanted);
    // The radius is set outright, so the built size plays no part.
    case ScaledShape::Kind::Sphere: static_cast<btSphereShape&>(shape).setUnscaledRadius(wanted.radius); return true;
    case ScaledShape::Kind::Capsule: return ResizeCapsule(static_cast<btCapsuleShape&>(shape), built, wanted);
  }
  return false;
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ScaledShape& shape) {
  switch (shape.kind) {
    case ScaledShape::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
    case ScaledShape::Kind::Sphere: return std::make_unique<btSphereShape>(shape.radius);
    case ScaledShape::Kind::Capsule: return MakeCapsule(shape);
  }
  return std::make_unique<btSphereShape>(shape.radius);
}

}  // namespace engine
