/*
 * Reloads the game on a tap, without paying a reward or changing the keys.
 */
#include "meta/ResultButtonNext.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"

namespace game {

REGISTER_COMPONENT(ResultButtonNext);

void ResultButtonNext::OnClick() {
  ButtonAssistant::OnClick();
  ScreenActions::ReloadGame();
}

}  // namespace game
