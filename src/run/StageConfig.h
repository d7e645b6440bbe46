#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/Rail.h"

namespace game {

// The stage's own settings: where its course ends, so the goal can be placed after it.
class StageConfig : public engine::Component {
 public:
  engine::Ref<Rail> LastRail;
  float GoalZ = 0.0f;
  float DefaultSpaceAfterLastRail = 21.0f;

  // Authoring: stores the goal's z, which the stage progress bar reads.
  void SaveGoalPosition();
  engine::Object* Goal() const { return goal_.Get(); }

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;

 private:
  engine::Ref<engine::Object> goal_;
};

}  // namespace game
