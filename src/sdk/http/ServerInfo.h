#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The server's time and the client's public address as a server-info endpoint sees them.
struct ServerInfo {
  std::string clientIp;
  std::int64_t serverTimeMillis = 0;
  std::int64_t serverTimeSeconds = 0;

  bool operator==(const ServerInfo&) const = default;
};

SNACKROLL_RECORD_JSON(ServerInfo, clientIp, serverTimeMillis, serverTimeSeconds)

}  // namespace game
