/*
 * Tints a shop button for its enabled state, skipping a null button or sprite. The pressed colour
 * has half alpha in both states, so an enabled button dims from 1.0 to 0.5 under a press.
 */
#include "meta/shop/ShopButtonLook.h"

namespace game {

void ShopButtonLook::Apply(engine::UIButton* button, engine::UISprite* unlockSpr, bool isEnable) {
  const engine::Color color{1.0f, 1.0f, 1.0f, isEnable ? 1.0f : 0.5f};
  const engine::Color faded{color.r, color.g, color.b, 0.5f};
  if (button != nullptr) {
    button->SetDefaultColor(color);
    button->SetHoverColor(color);
    button->SetPressedColor(faded);
  }
  if (unlockSpr != nullptr) unlockSpr->SetColor(faded);
}

}  // namespace game
