#pragma once
#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

// The motion a paused 2D body had (angular velocity in degrees per second), kept until resumed.
class Velocity2DTmp : public engine::Component {
 public:
  float AngularVelocity() const { return _angularVelocity; }
  glm::vec2 Velocity() const { return _velocity; }
  void Set(const engine::Rigidbody2D& rigidbody);

  void Visit(engine::FieldVisitor& visitor) override;

 private:
  float _angularVelocity = 0.0f;
  glm::vec2 _velocity{0.0f};
};

}  // namespace game
