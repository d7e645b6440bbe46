#include "app/BackTitleButtonAssistant.h"

#include "app/SceneNavigator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(BackTitleButtonAssistant);

void BackTitleButtonAssistant::Awake() {
  ButtonAssistant::Awake();
  if (UserData::HideDebug() == 1) LookHidden();
}

void BackTitleButtonAssistant::LookHidden() {
  const engine::Color hidden{1.0f, 1.0f, 1.0f, kHiddenAlpha};
  if (engine::UIButton* button = _button.Get()) {
    button->SetDefaultColor(hidden);
    button->SetHoverColor(hidden);
    button->SetPressedColor(hidden);
    button->SetDisabledColor(hidden);
  }
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetColor(hidden);
}

void BackTitleButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  engine::Time::SetTimeScale(1.0f);
  if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene("Game");
}

}  // namespace game
