#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/platform/HttpHeaders.h"

namespace game {

// A POST that answered with a success status. The status is StateCode here, StatusCode for GET:
// both names are what the channel code reads.
struct HttpPostSuccessResult {
  HttpPostSuccessResult(std::string data, engine::HttpHeaders header, std::int64_t stateCode)
      : Data(std::move(data)), Header(std::move(header)), StateCode(stateCode) {}

  std::string Data;
  engine::HttpHeaders Header;
  std::int64_t StateCode;
};

}  // namespace game
