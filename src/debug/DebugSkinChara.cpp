/*
 * Steps the profile's character skin index through the list of player prefabs and reloads; Awake
 * then writes the new index on the label.
 */
#include "debug/DebugSkinChara.h"

#include <fmt/format.h>

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugSkinChara);

void DebugSkinChara::Awake() {
  DebugButton::Awake();
  ShowLabel(fmt::format("Chara {}", UserData::CharaSkinIdx()));
}

void DebugSkinChara::OnClick() {
  DebugButton::OnClick();
  const int next = UserData::CharaSkinIdx() + 1;
  // Past the last prefab it wraps to 0: with five names, 3 goes to 4 and 4 goes to 0.
  UserData::SetCharaSkinIdx(next < static_cast<int>(Define::PlayerPrefabName.size()) ? next : 0);
  ScreenActions::ReloadGame();
}

}  // namespace game
