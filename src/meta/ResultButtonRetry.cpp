/*
 * Passes a tap on to NewResultManager, which restores the time scale, settles the key and reloads.
 */
#include "meta/ResultButtonRetry.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/NewResultManager.h"

namespace game {

REGISTER_COMPONENT(ResultButtonRetry);

void ResultButtonRetry::OnClick() {
  ButtonAssistant::OnClick();
  if (NewResultManager* result = NewResultManager::Instance()) result->Retry();
}

}  // namespace game
