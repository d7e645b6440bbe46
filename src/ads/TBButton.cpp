/*
 * Routes presses of the object's button to the virtual OnClick, so a subclass overrides that
 * instead of subscribing itself.
 */
#include "ads/TBButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIButton.h"

namespace game {

REGISTER_COMPONENT(TBButton);

void TBButton::Start() {
  engine::UIButton* button = GetComponent<engine::UIButton>();
  if (button == nullptr) button = GetObject().AddComponent<engine::UIButton>();
  button->OnClick.Clear();
  button->OnClick.Add([this] { OnClick(); });
}

}  // namespace game
