#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/http/ServerInfo.h"

namespace game {

// The answer of the publisher's app server-info endpoint.
struct AppServerInfoResult {
  std::int32_t code = 0;
  std::string msg;
  std::string detail;
  std::optional<ServerInfo> data;
};

SNACKROLL_RECORD_JSON(AppServerInfoResult, code, msg, detail, data)

}  // namespace game
