/*
 * Runs the shared button click handling first, then returns to the title through SceneNavigator.
 */
#include "meta/HelpButtonAssistant.h"

#include "app/SceneNavigator.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(HelpButtonAssistant);

void HelpButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  SceneNavigator::ReturnToTitle();
}

}  // namespace game
