/*
 * Sends a tap to the native layer with the game's store number; when there is no
 * CommonNativeManager, only the base click handling runs.
 */
#include "meta/ReviewButtonAssistant.h"

#include "ads/CommonNativeManager.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ReviewButtonAssistant);

namespace {
// The store's number for this game.
constexpr const char* kStoreIdentifier = "1591620475";
}  // namespace

void ReviewButtonAssistant::OnClick() {
  ButtonAssistant::OnClick();
  if (CommonNativeManager* native = CommonNativeManager::Instance()) native->ShowAppStoreInApp(kStoreIdentifier);
}

}  // namespace game
