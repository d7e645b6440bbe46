/*
 * Collects the plain reward: it pays the amount shown on the result screen, then asks for an
 * interstitial.
 */
#include "meta/ResultButtonGetCoin.h"

#include "ads/AnalyticsReports.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/NewResultManager.h"
#include "meta/ScreenActions.h"

namespace game {

REGISTER_COMPONENT(ResultButtonGetCoin);

void ResultButtonGetCoin::OnClick() {
  ButtonAssistant::OnClick();
  AnalyticsReports::Design("Ad", "click", "Next");
  // Normal speed is restored before GetCoin starts its timed reload.
  engine::Time::SetTimeScale(1.0f);
  if (NewResultManager* result = NewResultManager::Instance()) result->GetCoin(result->CoinGet());
  ScreenActions::RequestInterstitial();
}

}  // namespace game
