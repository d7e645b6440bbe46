#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// Height is end to end, caps included; direction is the long axis: 0 x, 1 y, 2 z.
class CapsuleCollider : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  int Direction() const { return direction_; }
  void SetDirection(int direction);

  void Visit(FieldVisitor& visitor) override;

 protected:
  ColliderShape Shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
