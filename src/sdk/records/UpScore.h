#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// A score upload to a ranking.
struct UpScore {
  std::string rankId;
  std::string rankCategory;
  std::string groupId;
  std::int32_t score = 0;
  std::string extra;

  bool operator==(const UpScore&) const = default;
};

SNACKROLL_RECORD_JSON(UpScore, rankId, rankCategory, groupId, score, extra)

}  // namespace game
