#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// A ranking request; RankingInfo has the same shape.
struct RankData {
  std::string rankId;
  std::string rankCategory;
  std::string groupId;
  std::int32_t maxRank = 0;

  bool operator==(const RankData&) const = default;
};

SNACKROLL_RECORD_JSON(RankData, rankId, rankCategory, groupId, maxRank)

using RankingInfo = RankData;

}  // namespace game
