#pragma once
#include <optional>
#include <string>

#include "sdk/http/HttpGetSuccessResult.h"
#include "sdk/http/ServerInfo.h"
#include "sdk/http/ServerInfoAddress.h"

namespace game {

// Reads one server-info answer by the kind of address it came from.
class ServerInfoAnswer {
 public:
  struct Reading {
    std::optional<ServerInfo> info;
    std::string error;  // why there is no info
  };

  static Reading Read(const ServerInfoAddress& address, const HttpGetSuccessResult& answer);
};

}  // namespace game
