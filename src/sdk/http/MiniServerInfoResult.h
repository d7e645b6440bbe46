#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sdk/http/ServerInfo.h"

namespace game {

// The answer of the publisher's mini-game server-info endpoint.
struct MiniServerInfoResult {
  bool succeed = false;
  std::int32_t code = 0;
  std::string codeMsg;
  std::optional<ServerInfo> data;
};

SNACKROLL_RECORD_JSON(MiniServerInfoResult, succeed, code, codeMsg, data)

}  // namespace game
