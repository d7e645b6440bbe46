#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Ref.h"
#include "engine/ui/UIWidget.h"
#include "run/UIAdjuster.h"

namespace game {

// Places an interface element for the screen's width: its basis position on a screen as narrow as
// the reference, moved along _moveDistance in proportion to how much wider the screen is; an iPad
// gets a position of its own. The position is the widget's pivot in its parent (its local x, y).
class UIPositionAdjuster : public UIAdjuster {
 public:
  engine::Ref<engine::UIWidget> _rectTransform;
  AspectRateType _baseAspectRateType = AspectRateType::iPhone4;
  glm::vec2 _baisisPos{0.0f};
  glm::vec2 _moveDistance{0.0f};
  glm::vec2 _iPadBaisisPos{0.0f};

  void Visit(engine::FieldVisitor& visitor) override;
  void AdjustUI() override;
};

}  // namespace game
