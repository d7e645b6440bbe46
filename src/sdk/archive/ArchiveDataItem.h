#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// One entry of a mini-game archive document.
struct ArchiveDataItem {
  std::string key;
  std::int64_t version = 0;
  std::string content;

  bool operator==(const ArchiveDataItem&) const = default;
};

SNACKROLL_RECORD_JSON(ArchiveDataItem, key, version, content)

}  // namespace game
