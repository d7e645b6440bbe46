#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

enum class WallType : int { Wall1 = 0, Wall2 = 1, Wall3 = 2 };

// A wall of two panels leaving a gap where its type puts it.
class Wall : public engine::Component {
 public:
  WallType wallType = WallType::Wall1;
  engine::Ref<engine::Object> w1;
  engine::Ref<engine::Object> w2;

  void UpdateWall(WallType type);

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override { UpdateWall(wallType); }
};

}  // namespace game
