/*
 * Requests a reward video on a tap and, once it reports success, lets the title screen accept the
 * bonus; a failed video leaves the offer as it was.
 */
#include "meta/TitleButtonPlayBonus.h"

#include "engine/scene/ComponentRegistry.h"
#include "meta/TitleManager.h"

namespace game {

REGISTER_COMPONENT(TitleButtonPlayBonus);

void TitleButtonPlayBonus::OnClick() {
  RewardButtonAssistant::OnClick();
  RequestRewardVideo("BonusStage", [this] { ShowAdVideo(); });
}

void TitleButtonPlayBonus::OnVideoSuccess(bool isSuccess) {
  if (!isSuccess) return;
  if (TitleManager* title = TitleManager::Instance()) title->AcceptBonus();
}

}  // namespace game
