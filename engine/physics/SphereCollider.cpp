/*
 * Gives the Collider base a sphere to work with and reports radius changes through ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider::Visit(FieldVisitor& visitor) {
  Collider::Visit(visitor);
  visitor.Field("radius", radius_);
}

// Checking here rather than in SetRadius also covers a radius that came in through Visit.
ColliderShape SphereCollider::Shape() const { return SphereShape{CheckedSize(radius_, "radius"), Center()}; }

}  // namespace engine
