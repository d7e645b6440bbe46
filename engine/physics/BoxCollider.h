/*
 * Adds a box size, 1 on each axis by default, to Collider, which obtains the finished shape
 * through Shape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 Size() const { return size_; }
  void SetSize(glm::vec3 size);

  void Visit(FieldVisitor& visitor) override;

 protected:
  ColliderShape Shape() const override;

 private:
  glm::vec3 size_{1.0f};
};

}  // namespace engine
