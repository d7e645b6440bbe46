/*
 * Supplies the Collider base with a box built from the stored size and centre, and has the shape
 * rebuilt when the size changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetSize(glm::vec3 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::Visit(FieldVisitor& visitor) {
  Collider::Visit(visitor);
  visitor.Field("size", size_);
}

ColliderShape BoxCollider::Shape() const {
  // Negatives are replaced only here, not in size_: (2, -1, 3) gives a box of (2, 0, 3) and one
  // logged error.
  const glm::vec3 size{CheckedSize(size_.x, "size x"), CheckedSize(size_.y, "size y"), CheckedSize(size_.z, "size z")};
  return BoxShape{size, Center()};
}

}  // namespace engine
