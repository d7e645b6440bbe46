/*
 * Writes each advert event to the host call log as a one-element argument array, through a
 * component that Instance creates on the shared host object when first needed.
 */
#include "sdk/channels/ost/standin/AnalyticsManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "sdk/channels/ost/standin/HostCallLog.h"
#include "sdk/channels/ost/standin/OstStandInHost.h"

namespace game {

REGISTER_COMPONENT(AnalyticsManager);

AnalyticsManager& AnalyticsManager::Instance() { return OstStandInComponent<AnalyticsManager>(); }

void AnalyticsManager::TrackAdEvent(const AdParams& adParams) {
  HostCallLog::Record("AnalyticsManager", "TrackAdEvent", nlohmann::json::array({adParams}));
}

}  // namespace game
