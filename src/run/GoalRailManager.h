#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The goal's rails after the first are set sideways at random, on the even lanes -4..4.
class GoalRailManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> RailList;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
};

}  // namespace game
