#pragma once
#include <cstdint>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"
#include "sdk/records/RecordJson.h"

namespace game {

// The answer data of a key listing from the publisher's archive.
struct QuillArchiveReqAllKeyData {
  std::vector<ArchiveKeyInfo> keys;
  std::int32_t count = 0;
};

SNACKROLL_RECORD_JSON(QuillArchiveReqAllKeyData, keys, count)

}  // namespace game
