#pragma once
#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIPointerHandler.h"
#include "engine/ui/UIWidget.h"

namespace engine {

enum class UIScrollMovement { Horizontal = 0, Vertical = 1 };

// A clipped viewport (its own widget's rectangle) over a content object whose active children
// are the pages. Dragging moves the content along one axis; letting go glides (in real time) so
// the child nearest the viewport centre sits on it, then OnSnapped tells which child it is.
// A press on a button inside turns into a drag once it moves past the drag threshold.
class UIScrollView : public Component, public UIDragHandler {
 public:
  void Visit(FieldVisitor& visitor) override;
  void Awake() override;
  void Update() override;

  Event<int> OnSnapped;

  // Glides (or jumps) to the child at this index of the content; out of range is refused.
  bool SnapTo(int childIndex, bool animate = true);
  // The active child nearest the viewport centre now, or -1 with none.
  int NearestChild() const;
  int SnappedChild() const { return snapped_; }
  Transform* Content() const;
  bool Clips() const { return clip_; }

  void OnDragBegin() override;
  void OnDrag(glm::vec2 canvasDelta) override;
  void OnDragEnd() override;

 private:
  int Axis() const { return movement_ == UIScrollMovement::Horizontal ? 0 : 1; }
  float CentredContentAt(int childIndex) const;
  void FinishGlide();

  UIScrollMovement movement_ = UIScrollMovement::Horizontal;
  Ref<Transform> content_;
  float snapDuration_ = 0.25f;
  bool clip_ = true;
  int snapped_ = -1;
  struct Glide {
    int child;
    float from;
    float to;
    float elapsed;
  };
  std::optional<Glide> glide_;
};

}  // namespace engine
