#pragma once
#include <glm/vec2.hpp>

#include "engine/physics/Rigidbody2DState.h"
#include "engine/scene/Component.h"

namespace engine {

// A minimal 2D body in the screen plane (x, y; rotation about z). There is no 2D collision or
// gravity: each fixed step a non-kinematic body moves by its velocity and turns by its angular
// velocity (degrees per second), which is all the game's 2D pieces and the pause utilities need.
class Rigidbody2D : public Component {
 public:
  glm::vec2 Velocity() const { return state_.velocity; }
  void SetVelocity(glm::vec2 velocity) { state_.velocity = velocity; }
  float AngularVelocity() const { return state_.angularVelocity; }
  void SetAngularVelocity(float degreesPerSecond) { state_.angularVelocity = degreesPerSecond; }
  bool IsKinematic() const { return state_.isKinematic; }
  void SetIsKinematic(bool isKinematic) { state_.isKinematic = isKinematic; }

  void Visit(FieldVisitor& visitor) override;
  void FixedUpdate() override;

 private:
  Rigidbody2DState state_;
};

}  // namespace engine
