/*
 * A tap first runs the inherited click handling, then sets the time scale to 1 before a navigator,
 * if one exists, loads "Game".
 */
#include "app/BackTitleButtonAssistant.h"

#include "app/SceneNavigator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(BackTitleButtonAssistant);

void BackTitleButtonAssistant::OnClick() {
  DebugButton::OnClick();
  engine::Time::SetTimeScale(1.0f);
  if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene("Game");
}

}  // namespace game
