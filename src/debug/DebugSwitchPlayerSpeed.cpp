/*
 * Flips the speed pattern index on MainManager between 0 and 1 and reloads. The label is written
 * only in Awake, so it is the reload that brings it up to date.
 */
#include "debug/DebugSwitchPlayerSpeed.h"

#include "app/MainManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchPlayerSpeed);

void DebugSwitchPlayerSpeed::Awake() {
  DebugButton::Awake();
  const MainManager* main = MainManager::Instance();
  // Only index 0 on an existing manager gets the plain label; any other index, or no manager, gets
  // the red one.
  if (main != nullptr && main->PlayerSpeedPatternIdx == 0) {
    ShowLabel("No.14\nRotate NOT CHANGE\nForward Change");
  } else {
    ShowLabel("Rotate & Forward\nNOT CHANGE", engine::Color{1.0f, 0.0f, 0.0f, 1.0f});
  }
}

void DebugSwitchPlayerSpeed::OnClick() {
  DebugButton::OnClick();
  if (MainManager* main = MainManager::Instance()) main->PlayerSpeedPatternIdx = NextOfTwo(main->PlayerSpeedPatternIdx);
  ScreenActions::ReloadGame();
}

}  // namespace game
