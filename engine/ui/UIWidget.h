#pragma once
#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIRect.h"

namespace engine {

// Where a widget lands this frame: its local units to screen pixels, its colour with the alpha
// inherited from the widgets above it, and the clip of the scroll view around it.
struct UIWidgetFrame {
  glm::mat4 localToScreen{1.0f};
  Color color = Color::White();
  UIRect clip;
  float pixelsPerUnit = 1.0f;
};

// A rectangle of the UI under a UICanvas. Its transform's local position is where its pivot
// (0..1 of its size, 0.5 is the centre) sits in the parent. Drawing order is by depth, lower
// first, then hierarchy order; the topmost widget taking input gets a tap. Alpha (and the
// colour's alpha) multiply down the hierarchy. A widget is visible while it is active in the
// hierarchy and its inherited alpha is above 0.
//
// Anchored widgets take their rectangle from the direct parent's rectangle (a widget's, the
// canvas's visible area, or a point at a plain parent's origin): edges at anchorMin and
// anchorMax (0..1 of the parent) plus offsetMin and offsetMax in units; position and size follow.
class UIWidget : public Component {
 public:
  void Visit(FieldVisitor& visitor) override;

  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  const Color& GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  glm::vec2 Pivot() const { return pivot_; }
  void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size) { size_ = size; }
  bool TakesInput() const { return raycastTarget_; }
  void SetTakesInput(bool takes) { raycastTarget_ = takes; }

  void SetAnchors(glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax);
  void ClearAnchors() { anchored_ = false; }
  bool Anchored() const { return anchored_; }
  // Places the widget inside its parent's rectangle (in the parent's local units).
  void ApplyAnchors(const UIRect& parentRect);

  // The rectangle in its own local units, around the pivot.
  UIRect LocalRect() const;
  // Alpha times the colour's alpha, for this widget and every widget above it.
  float InheritedAlpha() const;
  bool Visible() const;

  // Content-driven sizes (a label's text) settle here, before children are anchored.
  virtual void RefreshSize() {}
  virtual void AppendQuads(const UIWidgetFrame& frame, UIDrawList& drawList);

 private:
  int depth_ = 0;
  Color color_ = Color::White();
  float alpha_ = 1.0f;
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 size_{100.0f, 100.0f};
  bool raycastTarget_ = false;
  bool anchored_ = false;
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 offsetMin_{0.0f};
  glm::vec2 offsetMax_{0.0f};
};

}  // namespace engine
