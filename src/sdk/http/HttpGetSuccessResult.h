#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "engine/platform/HttpHeaders.h"

namespace game {

// A GET that answered with a success status.
struct HttpGetSuccessResult {
  HttpGetSuccessResult(std::string data, engine::HttpHeaders header, std::int64_t statusCode)
      : Data(std::move(data)), Header(std::move(header)), StatusCode(statusCode) {}

  std::string Data;
  engine::HttpHeaders Header;
  std::int64_t StatusCode;
};

}  // namespace game
