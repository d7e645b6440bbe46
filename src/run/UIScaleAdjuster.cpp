/*
 * Sets a widget's scale from the screen's extra width. The result replaces whatever scale the
 * widget had, so repeated calls do not compound.
 */
#include "run/UIScaleAdjuster.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(UIScaleAdjuster);

void UIScaleAdjuster::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_rectTransform", _rectTransform);
  visitor.Field("_baseAspectRateType", _baseAspectRateType);
  visitor.Field("_scalingValue", _scalingValue);
  visitor.Field("_iPadScale", _iPadScale);
}

void UIScaleAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  engine::UIWidget* element = ElementToFit(_rectTransform);
  if (element == nullptr) return;
  // An extra width of 0.125 with a _scalingValue of 2 gives 1.25; with no extra width the scale is
  // 1.
  const float scale = IsIpad() ? _iPadScale : ExtraWidthRate(_baseAspectRateType) * _scalingValue + 1.0f;
  element->GetTransform().SetLocalScale(glm::vec3(scale));
}

}  // namespace game
