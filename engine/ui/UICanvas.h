#pragma once
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

// The root of a screen: a virtual area of 640 x 1136 units fitted to engine::Screen. The fit
// keeps the whole virtual area on screen: a screen narrower than 640:1136 fits the width, a wider
// one fits the height, so one axis shows extra room beyond the virtual size. Canvas units have
// their origin at the screen centre, +y up; widget positions are in these units.
class UICanvas : public Component {
 public:
  void Visit(FieldVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen pixels per canvas unit.
  float Scale() const;
  // The visible canvas area, centred on the origin (at least the virtual size on both axes).
  UIRect VisibleRect() const;
  glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
  glm::vec2 CanvasToScreen(glm::vec2 canvasUnits) const;
  // Canvas units to clip space; the UI camera draws layer UI_3_D models with it.
  glm::mat4 Projection() const;

  glm::vec2 VirtualSize() const { return virtualSize_; }
  void SetVirtualSize(glm::vec2 size) { virtualSize_ = size; }

  static float FitScale(glm::vec2 screenPixels, glm::vec2 virtualSize);

 private:
  glm::vec2 ScreenSize() const;

  glm::vec2 virtualSize_{640.0f, 1136.0f};
};

}  // namespace engine
