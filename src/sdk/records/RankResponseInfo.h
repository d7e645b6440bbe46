#pragma once
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// One entry of a ranking answer.
struct RankResponseInfo {
  std::string userId;
  std::string score;
  std::string rankId;
  std::string extra;

  bool operator==(const RankResponseInfo&) const = default;
};

SNACKROLL_RECORD_JSON(RankResponseInfo, userId, score, rankId, extra)

}  // namespace game
