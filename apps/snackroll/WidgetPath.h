#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/UIWidget.h"

namespace app {

// A widget named by the object names from its root down, joined by '/' ("Canvas/Title/Start"),
// as `ui tree` prints them and scripts name them.
class WidgetPath {
 public:
  // True when the text could name an object: not empty, and no segment empty.
  static bool IsWellFormed(std::string_view path);
  // The first widget, active or not, at that path under any root of that name; null when none is.
  static engine::UIWidget* Find(std::string_view path);
  static std::string Of(const engine::Object& object);
};

}  // namespace app
