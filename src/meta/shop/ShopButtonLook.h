#pragma once
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"

namespace game {

// The look of the shop's two buttons under the grid: white when enabled, half transparent when
// not. Only the look: a press still reaches the button, whose handler checks its own conditions.
class ShopButtonLook {
 public:
  static void Apply(engine::UIButton* button, engine::UISprite* unlockSpr, bool isEnable);
};

}  // namespace game
