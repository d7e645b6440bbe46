/*
 * Collider with a single radius, turned into a shape on request.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

  void Visit(FieldVisitor& visitor) override;

 protected:
  ColliderShape Shape() const override;

 private:
  // Unscaled; the object's scale is not included.
  float radius_ = 0.5f;
};

}  // namespace engine
