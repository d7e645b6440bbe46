#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "run/StageConfig.h"

namespace game {

// The run's progress gauge: fills as the ball nears the goal, and shows the stage number (or
// the bonus badge) once the run starts. It steps aside once the ball is past the goal line and
// when the run ends.
class ExpRankManager : public engine::Component {
 public:
  static constexpr float kSmoothing = 8.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void Update() override;

  void FindGoal();
  void GameStart();
  void ShowGauge(bool shown);

  engine::Ref<engine::UIWidget> ChildGroup;
  engine::Ref<engine::Object> StageGroup;
  engine::Ref<engine::Object> BonusGroup;
  engine::Ref<engine::UILabel> StageText;
  engine::Ref<engine::UISprite> expGauge;
  engine::Ref<engine::Object> player;
  float expTarget = 0.0f;
  float increaseExp = 0.0f;
  engine::Ref<StageConfig> stageConfig;
};

}  // namespace game
