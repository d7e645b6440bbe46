#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// How the host shows its in-app ranking list.
struct ImRankListInfo {
  std::string rankType;
  std::int32_t dataType = 0;
  std::string relationType;
  std::string suffix;
  std::string rankTitle;
  std::string zoneId;

  bool operator==(const ImRankListInfo&) const = default;
};

SNACKROLL_RECORD_JSON(ImRankListInfo, rankType, dataType, relationType, suffix, rankTitle, zoneId)

}  // namespace game
