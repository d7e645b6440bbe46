/*
 * Holds a widget's rectangle and tint, and derives its placement and visibility from them. For an
 * anchored widget, ApplyAnchors overwrites both the size and the local x and y from the parent's
 * rectangle, so values set by hand last only until the next call. Alpha is not cached: each query
 * walks up the transforms.
 */
#include "engine/ui/UIWidget.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UIWidget);

void UIWidget::Visit(FieldVisitor& visitor) {
  visitor.Field("depth", depth_);
  visitor.Field("color", color_);
  visitor.Field("alpha", alpha_);
  visitor.Field("pivot", pivot_);
  visitor.Field("size", size_);
  visitor.Field("raycastTarget", raycastTarget_);
  visitor.Field("anchored", anchored_);
  visitor.Field("anchorMin", anchorMin_);
  visitor.Field("anchorMax", anchorMax_);
  visitor.Field("offsetMin", offsetMin_);
  visitor.Field("offsetMax", offsetMax_);
}

void UIWidget::SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin,
                          glm::vec2 offsetMax) {
  anchored_ = true;
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  offsetMin_ = offsetMin;
  offsetMax_ = offsetMax;
}

void UIWidget::ApplyAnchors(const UIRect& parentRect) {
  if (!anchored_) return;
  const glm::vec2 origin{parentRect.x, parentRect.y};
  const glm::vec2 parentSize{parentRect.width, parentRect.height};
  const glm::vec2 low = origin + anchorMin_ * parentSize + offsetMin_;
  const glm::vec2 high = origin + anchorMax_ * parentSize + offsetMax_;
  size_ = high - low;
  // The transform sits at the pivot, not the corner. In a parent from -50 to 50, anchors 0 and 1
  // with offsets 10 and -10 give edges -40 and 40, size 80 and, with pivot 0.5, position 0.
  const glm::vec2 pivotAt = low + pivot_ * size_;
  const float z = GetTransform().LocalPosition().z;
  GetTransform().SetLocalPosition({pivotAt.x, pivotAt.y, z});
}

UIRect UIWidget::LocalRect() const {
  return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

float UIWidget::InheritedAlpha() const {
  float alpha = 1.0f;
  for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
    // Every widget on an object counts, not just the first; alpha 0.5 with colour alpha 0.5
    // contributes 0.25.
    for (const UIWidget* widget : at->GetObject().GetComponents<UIWidget>()) {
      alpha *= widget->alpha_ * widget->color_.a;
    }
  }
  return alpha;
}

bool UIWidget::Visible() const { return GetObject().ActiveInHierarchy() && InheritedAlpha() > 0.0f; }

void UIWidget::AppendQuads(const UIWidgetFrame&, UIDrawList&) {}

}  // namespace engine
