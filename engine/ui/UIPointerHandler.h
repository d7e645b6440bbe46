#pragma once
#include <glm/glm.hpp>

namespace engine {

// Taps and hovering, for components that sit on (or above) a widget taking input.
class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;
  virtual void OnHover(bool /*over*/) {}
  virtual void OnPress(bool /*pressed*/) {}
  // A press released over the same handler, without turning into a drag.
  virtual void OnTap() {}
};

// Drags in canvas units, for components such as scroll views that sit above the pressed widget.
class UIDragHandler {
 public:
  virtual ~UIDragHandler() = default;
  virtual void OnDragBegin() {}
  virtual void OnDrag(glm::vec2 /*canvasDelta*/) {}
  virtual void OnDragEnd() {}
};

}  // namespace engine
