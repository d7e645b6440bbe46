/*
 * Flips a two-way index kept on MainManager, not in the profile, and reloads; Awake labels the
 * button from that index.
 */
#include "debug/DebugSwitchPlayerModel.h"

#include "app/MainManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"

namespace game {

REGISTER_COMPONENT(DebugSwitchPlayerModel);

void DebugSwitchPlayerModel::Awake() {
  DebugButton::Awake();
  const MainManager* main = MainManager::Instance();
  // Index 0 and a missing manager share the second label.
  ShowLabel(main != nullptr && main->PlayerModelIdx != 0 ? "Ball Model" : "Human Model");
}

void DebugSwitchPlayerModel::OnClick() {
  DebugButton::OnClick();
  // NextOfTwo turns 0 into 1 and 1 back into 0. Without a manager the tap still reloads.
  if (MainManager* main = MainManager::Instance()) main->PlayerModelIdx = NextOfTwo(main->PlayerModelIdx);
  ScreenActions::ReloadGame();
}

}  // namespace game
