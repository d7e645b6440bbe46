#pragma once
#include "app/ButtonAssistant.h"

namespace game {

// A debug button that goes back to the title by reloading "Game". With the debug buttons hidden
// it is drawn nearly transparent, yet still takes taps.
class BackTitleButtonAssistant : public ButtonAssistant {
 public:
  static constexpr float kHiddenAlpha = 1.0f / 255.0f;

  void Awake() override;
  void OnClick() override;

 private:
  void LookHidden();
};

}  // namespace game
