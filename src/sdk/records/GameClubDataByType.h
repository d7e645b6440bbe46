#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// One game-club figure: type 1 is the join time, 4 the post like count, 6 the post publish
// count.
struct GameClubDataByType {
  std::int64_t dataType = 0;
  std::int64_t value = 0;

  bool operator==(const GameClubDataByType&) const = default;
};

SNACKROLL_RECORD_JSON(GameClubDataByType, dataType, value)

}  // namespace game
