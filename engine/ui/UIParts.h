#pragma once

namespace engine {

class Object;
class UICanvas;
class UIScrollView;
class UIWidget;

// The UI components of one object, the first of each kind in component order, as GetComponent
// finds them. What a component type is to the UI is worked out once per type, so a layout walk
// reads a small table instead of casting every component of every object it passes.
struct UIParts {
  UICanvas* canvas = nullptr;
  UIWidget* widget = nullptr;
  UIScrollView* scroll = nullptr;

  static UIParts Of(const Object& object);
};

}  // namespace engine
