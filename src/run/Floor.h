#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A narrow floor slab with its fences and the kill volume under it. Its object is renamed to the
// narrow-floor marker, which the ball's sideways fall test looks for.
class Floor : public engine::Component {
 public:
  engine::Ref<engine::Object> floor;
  engine::Ref<engine::Object> left;
  engine::Ref<engine::Object> right;
  float Lenght = 50.0f;
  engine::Ref<engine::Object> FloorGameOver;
  bool IsIgnoreFence = false;

  void UpdateLenght();

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
};

}  // namespace game
