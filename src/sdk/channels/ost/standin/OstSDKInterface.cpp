/*
 * Logs user properties as a single string argument, so the JSON is stored as text.
 */
#include "sdk/channels/ost/standin/OstSDKInterface.h"

#include "sdk/channels/ost/standin/HostCallLog.h"

namespace game {

void OstSDKInterface::setUserProperty(const std::string& json) const {
  HostCallLog::Record("OstSDKInterface", "setUserProperty", nlohmann::json::array({json}));
}

}  // namespace game
