/*
 * Sets the profile's key count to a full bar on a tap and keeps the label in step with it, without
 * a reload.
 */
#include "debug/DebugChestRoomKey.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(DebugChestRoomKey);

namespace {

constexpr int kFullKeyBar = 3;
// The button stays away from the first three stages.
constexpr int kLastStageWithoutKeyButton = 3;

std::string KeyText() { return fmt::format("Key: {}", UserData::KeyCount()); }

}  // namespace

void DebugChestRoomKey::Awake() {
  DebugButton::Awake();
  // A hidden button leaves here, before its label is written and before the stage check can switch
  // it off.
  if (Hidden()) return;
  ShowLabel(KeyText());
  if (UserData::Stage() <= kLastStageWithoutKeyButton) GetObject().SetActive(false);
}

void DebugChestRoomKey::OnClick() {
  DebugButton::OnClick();
  UserData::SetKeyCount(kFullKeyBar);
  ShowLabel(KeyText());
}

}  // namespace game
