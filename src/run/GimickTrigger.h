#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/RunTween.h"

namespace game {

// Plays its tween forward the first time the ball enters its trigger.
class GimickTrigger : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<RunTween> TwScale;
  bool wasShoot = false;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
