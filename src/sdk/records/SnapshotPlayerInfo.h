#pragma once
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The player a saved snapshot belongs to.
struct SnapshotPlayerInfo {
  std::string playerId;
  std::string playerName;

  bool operator==(const SnapshotPlayerInfo&) const = default;
};

SNACKROLL_RECORD_JSON(SnapshotPlayerInfo, playerId, playerName)

}  // namespace game
