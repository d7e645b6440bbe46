#include "meta/HelpButtonAssistant.h"

#include "app/SceneNavigator.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(HelpButtonAssistant);

void HelpButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  engine::Time::SetTimeScale(1.0f);
  if (SceneNavigator* navigator = SceneNavigator::Instance()) navigator->LoadScene("Game");
}

}  // namespace game
