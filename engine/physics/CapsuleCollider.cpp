/*
 * Supplies the Collider base with a capsule built from radius, height and long axis. Setters store
 * values unchecked and call ShapeChanged; checking waits until Shape runs, so values loaded
 * through Visit are covered as well.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider::Visit(FieldVisitor& visitor) {
  Collider::Visit(visitor);
  visitor.Field("radius", radius_);
  visitor.Field("height", height_);
  visitor.Field("direction", direction_);
}

ColliderShape CapsuleCollider::Shape() const {
  CapsuleDirection axis = CapsuleDirection::Y;
  // Checked before the cast, so only 0, 1 and 2 become an axis. A direction of 5 uses y, but
  // direction_ keeps the 5, so the error is logged again at each rebuild.
  if (direction_ >= 0 && direction_ <= 2) {
    axis = static_cast<CapsuleDirection>(direction_);
  } else {
    Log::Error("CapsuleCollider on '{}': direction {} is not 0, 1 or 2; using 1 (y)", GetObject().Name(), direction_);
  }
  return CapsuleShape{CheckedSize(radius_, "radius"), CheckedSize(height_, "height"), axis, Center()};
}

}  // namespace engine
