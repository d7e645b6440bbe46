/*
 * Subscribes to the tap event of its object's UIButton in Awake and unsubscribes in OnDestroy;
 * each tap in between calls the virtual OnClick, which here raises onClick.
 */
#include "app/ButtonAssistant.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ButtonAssistant);

void ButtonAssistant::Awake() {
  _button = GetComponent<engine::UIButton>();
  _sprite = GetComponent<engine::UISprite>();
  if (engine::UIButton* button = _button.Get()) {
    tapToken_ = button->OnClick.Add([this] { OnClick(); });
  } else {
    engine::Log::Error("{} on {} has no UIButton to take taps from", TypeName(), GetObject().Name());
  }
}

void ButtonAssistant::OnDestroy() {
  // The subscribed lambda captures this, so it must not outlive the component.
  if (engine::UIButton* button = _button.Get()) button->OnClick.Remove(tapToken_);
}

void ButtonAssistant::OnClick() { onClick.Raise(); }

}  // namespace game
