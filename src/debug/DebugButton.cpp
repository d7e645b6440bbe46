/*
 * Gives the developer buttons their shared look and label writing. Awake runs the base set-up and
 * then, if the profile hides the debug buttons, fades the button, its sprite and its labels.
 * Subclasses call this Awake first and write their labels afterwards.
 */
#include "debug/DebugButton.h"

#include "engine/ui/UILabel.h"
#include "profile/UserData.h"

namespace game {

void DebugButton::Awake() {
  ButtonAssistant::Awake();
  if (Hidden()) LookHidden();
}

// Exactly 1 hides; any other stored value leaves the buttons visible.
bool DebugButton::Hidden() { return UserData::HideDebug() == 1; }

void DebugButton::ShowLabel(const std::string& text) {
  if (engine::UILabel* label = GetObject().GetComponentInChildren<engine::UILabel>(true)) label->SetText(text);
}

void DebugButton::ShowLabel(const std::string& text, engine::Color color) {
  if (engine::UILabel* label = GetObject().GetComponentInChildren<engine::UILabel>(true)) {
    label->SetText(text);
    label->SetColor(color);
  }
}

void DebugButton::LookHidden() {
  const engine::Color hidden{1.0f, 1.0f, 1.0f, kHiddenAlpha};
  // All four state colours are set, or the button would show up again when hovered, pressed or
  // disabled. Only colours change, so the object stays active and can still be tapped.
  if (engine::UIButton* button = _button.Get()) {
    button->SetDefaultColor(hidden);
    button->SetHoverColor(hidden);
    button->SetPressedColor(hidden);
    button->SetDisabledColor(hidden);
  }
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetColor(hidden);
  // A label left readable would give the hidden button away.
  for (engine::UILabel* label : GetObject().GetComponentsInChildren<engine::UILabel>(true)) label->SetAlpha(kHiddenAlpha);
}

}  // namespace game
