#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/UIWidget.h"
#include "run/UIAdjuster.h"

namespace game {

// Scales an interface element up on screens wider than the reference, in proportion to how much
// wider they are; an iPad gets a scale of its own.
class UIScaleAdjuster : public UIAdjuster {
 public:
  engine::Ref<engine::UIWidget> _rectTransform;
  AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
  float _scalingValue = 0.0f;
  float _iPadScale = 1.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void AdjustUI() override;
};

}  // namespace game
