#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

// The motion a paused 3D body had, kept on its object until it is resumed.
class VelocityTmp : public engine::Component {
 public:
  glm::vec3 AngularVelocity() const { return _angularVelocity; }
  glm::vec3 Velocity() const { return _velocity; }
  void Set(const engine::Rigidbody& rigidbody);

  void Visit(engine::FieldVisitor& visitor) override;

 private:
  glm::vec3 _angularVelocity{0.0f};
  glm::vec3 _velocity{0.0f};
};

}  // namespace game
