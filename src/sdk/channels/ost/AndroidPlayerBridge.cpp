/*
 * Writes bridge calls to the host call log under "AndroidPlayer", with kind and method joined, as
 * in "Call pause".
 */
#include "sdk/channels/ost/AndroidPlayerBridge.h"

#include <string>

#include "sdk/channels/ost/standin/HostCallLog.h"

namespace game {

void AndroidPlayerBridge::Record(std::string_view kind, std::string_view method, const nlohmann::json& args) {
  HostCallLog::Record("AndroidPlayer", std::string(kind) + " " + std::string(method), args);
}

}  // namespace game
