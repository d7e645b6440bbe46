#pragma once

#include <glm/glm.hpp>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace game {

// A zone that drives every body inside it at a set velocity.
class FastZone : public engine::Component, public engine::CollisionListener {
 public:
  glm::vec3 ForceDirection{0.0f};

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace game
