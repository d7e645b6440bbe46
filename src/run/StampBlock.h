#pragma once
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/RunTween.h"

namespace game {

// Stamps that pound the course in turn, never the same one twice running, until one of them has
// been knocked out.
class StampBlock : public engine::Component {
 public:
  std::vector<engine::Ref<RunTween>> TweenList;
  engine::AnimationCurve StampCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::AnimationCurve ReverseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  int LastIdx = -1;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

 private:
  engine::Routine Pound();
  int NextIndex() const;
  bool AllStampsShown() const;
};

}  // namespace game
