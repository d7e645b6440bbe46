#pragma once
#include <vector>

#include "engine/physics/CollisionListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/RunTween.h"

namespace game {

// Walls that rise as the ball comes; one of them, drawn at random, drops back to open a gap.
class WallUp : public engine::Component, public engine::CollisionListener {
 public:
  std::vector<engine::Ref<RunTween>> ListTween;
  bool wasActive = false;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine OpenGap(engine::Ref<RunTween> dropping);
};

}  // namespace game
