#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"

namespace game {

// A gem on the course, counted once when the ball touches it.
class Gem : public engine::Component, public engine::CollisionListener {
 public:
  bool wasShoot = false;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
