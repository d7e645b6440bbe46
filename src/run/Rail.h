#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// A pair of rail bars the ball rides, with the kill volume under them.
class Rail : public engine::Component {
 public:
  // Inner widths by WidthIndex.
  static constexpr std::array<float, 10> kWidths = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.5f, 5.0f, 5.5f, 6.0f};

  engine::Ref<engine::Object> left;
  engine::Ref<engine::Object> right;
  engine::Ref<engine::Object> triggerGameOver;
  float Lenght = 50.0f;
  int WidthIndex = 0;
  bool IsRailGoal = false;
  float RailWidthOffset = 0.0f;

  // Stretches the bars to the length, spreads them to the width and sizes the kill volume.
  void UpdateLenght();

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override { UpdateLenght(); }
};

}  // namespace game
