/*
 * Asks for a rewarded video and collects the tripled coins from its callback.
 */
#include "meta/ResultButtonGetCoinX3.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/NewResultManager.h"

namespace game {

REGISTER_COMPONENT(ResultButtonGetCoinX3);

void ResultButtonGetCoinX3::OnClick() {
  RewardButtonAssistant::OnClick();
  RequestRewardVideo("MoneyMore", [] {
    // Looked up when the callback runs, as the result screen may be gone by then.
    if (NewResultManager* result = NewResultManager::Instance()) result->GetCoinX3();
  });
}

}  // namespace game
