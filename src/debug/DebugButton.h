#pragma once
#include <string>

#include "app/ButtonAssistant.h"
#include "engine/core/Color.h"

namespace game {

// Base of the developer buttons. With the profile's HideDebug set they are drawn all but
// transparent (labels too), yet still take taps. They exist only with the developer switch on
// (DevToolsMount), so a player never meets one, seen or unseen.
class DebugButton : public ButtonAssistant {
 public:
  static constexpr float kHiddenAlpha = 1.0f / 255.0f;

  void Awake() override;

 protected:
  static bool Hidden();
  // The next setting of a two-way switch (0, 1, 0, ...).
  static int NextOfTwo(int index) { return index >= 1 ? 0 : index + 1; }
  // Writes the first label among the button's children.
  void ShowLabel(const std::string& text);
  void ShowLabel(const std::string& text, engine::Color color);

 private:
  void LookHidden();
};

}  // namespace game
