/*
 * Computes a widget's position from the screen's extra width and writes it once per AdjustUI. It
 * starts from the stored basis, not the current position, so running it again does not add up.
 */
#include "run/UIPositionAdjuster.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(UIPositionAdjuster);

void UIPositionAdjuster::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("_rectTransform", _rectTransform);
  visitor.Field("_baseAspectRateType", _baseAspectRateType);
  visitor.Field("_baisisPos", _baisisPos);
  visitor.Field("_moveDistance", _moveDistance);
  visitor.Field("_iPadBaisisPos", _iPadBaisisPos);
}

void UIPositionAdjuster::AdjustUI() {
  UIAdjuster::AdjustUI();
  engine::UIWidget* element = ElementToFit(_rectTransform);
  if (element == nullptr) return;
  // A basis x of 100, a move of 80 and an extra width of 0.125 give 110.
  const glm::vec2 position = IsIpad() ? _iPadBaisisPos : _baisisPos + ExtraWidthRate(_baseAspectRateType) * _moveDistance;
  engine::Transform& transform = element->GetTransform();
  // The widget's own z is kept.
  transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
}

}  // namespace game
