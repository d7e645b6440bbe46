/*
 * Runs the base button's own click handling first, then has SceneNavigator leave for the title.
 */
#include "debug/BackTitleButtonAssistant.h"

#include "app/SceneNavigator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(BackTitleButtonAssistant);

void BackTitleButtonAssistant::OnClick() {
  DebugButton::OnClick();
  SceneNavigator::ReturnToTitle();
}

}  // namespace game
