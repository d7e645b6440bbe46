#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}

namespace game {

// Drops its floor part away under the ball: the kinematic part turns dynamic and is pushed down.
class HoleTrigger : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<engine::Rigidbody> rig;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
