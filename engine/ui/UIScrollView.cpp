/*
 * Moves a content object along one axis under a viewport and brings a page to rest on the centre.
 * Dragging writes the content position directly; letting go picks the nearest child and starts a
 * glide, which Update advances until FinishGlide sets the end position and raises OnSnapped. The
 * optional glide_ holds the animation: filled means moving, and a new drag empties it.
 */
#include "engine/ui/UIScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace engine {

REGISTER_COMPONENT(UIScrollView);

void UIScrollView::Visit(FieldVisitor& visitor) {
  visitor.Field("movement", movement_);
  visitor.Field("content", content_);
  visitor.Field("snapDuration", snapDuration_);
  visitor.Field("clip", clip_);
}

void UIScrollView::Awake() {
  // Hit tests pass over widgets that take no input, so without this a press between the pages
  // would not reach the scroll view.
  if (UIWidget* own = GetComponent<UIWidget>()) own->SetTakesInput(true);
}

Transform* UIScrollView::Content() const {
  if (content_) return content_.Get();
  return GetTransform().ChildCount() > 0 ? &GetTransform().GetChild(0) : nullptr;
}

// The content position along the axis that puts the child on the viewport centre.
float UIScrollView::CentredContentAt(int childIndex) const {
  const Transform* content = Content();
  const UIWidget* viewport = GetComponent<UIWidget>();
  const float centre = viewport != nullptr ? viewport->LocalRect().Center()[Axis()] : 0.0f;
  const glm::vec3 child = content->GetChild(static_cast<std::size_t>(childIndex)).LocalPosition();
  const glm::vec3 scale = content->LocalScale();
  // Solves centre = content + child * scale: with the centre at 0, a child at 300 and scale 2, the
  // content goes to -600. The content position is taken to be in the viewport's space, as for a
  // direct child.
  return centre - child[Axis()] * scale[Axis()];
}

int UIScrollView::NearestChild() const {
  const Transform* content = Content();
  if (content == nullptr) return -1;
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < content->ChildCount(); ++i) {
    // Inactive children are skipped but still counted, so the result is an index SnapTo accepts.
    if (!content->GetChild(i).GetObject().ActiveSelf()) continue;
    const float distance = std::abs(CentredContentAt(static_cast<int>(i)) - content->LocalPosition()[Axis()]);
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

bool UIScrollView::SnapTo(int childIndex, bool animate) {
  Transform* content = Content();
  if (content == nullptr || childIndex < 0 || static_cast<std::size_t>(childIndex) >= content->ChildCount()) {
    Log::Warning("UIScrollView {}: no child {} to snap to", GetObject().Name(), childIndex);
    return false;
  }
  glide_ = Glide{childIndex, content->LocalPosition()[Axis()], CentredContentAt(childIndex), 0.0f};
  // A duration of zero or less ends here, which also keeps it out of the division in Update.
  if (!animate || snapDuration_ <= 0.0f) FinishGlide();
  return true;
}

void UIScrollView::Update() {
  if (!glide_) return;
  Transform* content = Content();
  if (content == nullptr) return glide_.reset();
  glide_->elapsed += Time::UnscaledDeltaTime();
  if (glide_->elapsed >= snapDuration_) return FinishGlide();
  const float t = glide_->elapsed / snapDuration_;
  // Smoothstep, slow at both ends: a quarter of the time covers about 0.16 of the way.
  const float eased = t * t * (3.0f - 2.0f * t);
  glm::vec3 position = content->LocalPosition();
  position[Axis()] = glide_->from + (glide_->to - glide_->from) * eased;
  content->SetLocalPosition(position);
}

void UIScrollView::FinishGlide() {
  Transform* content = Content();
  // Copied and cleared before the event, so a listener may call SnapTo and its new glide survives.
  const Glide glide = *glide_;
  glide_.reset();
  if (content == nullptr) return;
  glm::vec3 position = content->LocalPosition();
  position[Axis()] = glide.to;
  content->SetLocalPosition(position);
  snapped_ = glide.child;
  OnSnapped.Raise(glide.child);
}

void UIScrollView::OnDragBegin() { glide_.reset(); }

void UIScrollView::OnDrag(glm::vec2 canvasDelta) {
  Transform* content = Content();
  if (content == nullptr) return;
  glm::vec3 position = content->LocalPosition();
  position[Axis()] += canvasDelta[Axis()];
  content->SetLocalPosition(position);
}

void UIScrollView::OnDragEnd() {
  const int nearest = NearestChild();
  if (nearest >= 0) SnapTo(nearest);
}

}  // namespace engine
