#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A food piece: swaps its placeholder for one of the food models, drawn at random.
class Food : public engine::Component {
 public:
  engine::Ref<engine::Object> baseFood;

  // The magnet's bite: the model shrinks away while the piece flies to the ball.
  void ScaleDownChildren();
  engine::Object* Model() const { return model_.Get(); }

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

 private:
  engine::Ref<engine::Object> model_;
};

}  // namespace game
