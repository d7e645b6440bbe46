#pragma once

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/RunTween.h"

namespace game {

// A floor that folds away once the ball arrives: both halves at once, or one half folding out,
// back, and out again mirrored.
class FloorScale : public engine::Component, public engine::CollisionListener {
 public:
  engine::Ref<RunTween> TwScale;
  engine::Ref<RunTween> TwScale2;
  bool IsDoubleScale = false;
  bool wasShoot = false;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Fold();
};

}  // namespace game
