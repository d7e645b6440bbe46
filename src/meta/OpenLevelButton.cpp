/*
 * Opens the stage grid on a tap, and on waking fades itself out when the debug tools are set to
 * hidden. The object stays active, so OnClick works the same either way.
 */
#include "meta/OpenLevelButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(OpenLevelButton);

void OpenLevelButton::Visit(engine::FieldVisitor& visitor) { visitor.Field("levelSelect", levelSelect); }

void OpenLevelButton::Awake() {
  ButtonAssistant::Awake();
  if (UserData::HideDebug() != 1) return;
  const engine::Color clear{1.0f, 1.0f, 1.0f, kHiddenAlpha};
  // All four button states get the same tint, so pressing or hovering does not bring the button
  // back into view.
  if (engine::UIButton* button = _button.Get()) {
    button->SetDefaultColor(clear);
    button->SetPressedColor(clear);
    button->SetHoverColor(clear);
    button->SetDisabledColor(clear);
  }
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetColor(clear);
}

void OpenLevelButton::OnClick() {
  ButtonAssistant::OnClick();
  if (LevelSelect* select = levelSelect.Get()) select->OnOpenLevelClicked();
}

}  // namespace game
