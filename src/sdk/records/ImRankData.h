#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// A value for the host's in-app ranking.
struct ImRankData {
  std::int32_t dataType = 0;
  std::string value;
  std::int32_t priority = 0;
  std::string zoneId;
  std::string extra;

  bool operator==(const ImRankData&) const = default;
};

SNACKROLL_RECORD_JSON(ImRankData, dataType, value, priority, zoneId, extra)

}  // namespace game
