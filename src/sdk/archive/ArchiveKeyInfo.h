#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "sdk/records/RecordJson.h"

namespace game {

// One entry of an archive's key listing: its key and the version last written under it.
struct ArchiveKeyInfo {
  ArchiveKeyInfo() = default;
  ArchiveKeyInfo(std::string key, std::int64_t version) : key(std::move(key)), version(version) {}

  std::string key;
  std::int64_t version = 0;

  bool operator==(const ArchiveKeyInfo&) const = default;
};

SNACKROLL_RECORD_JSON(ArchiveKeyInfo, key, version)

}  // namespace game
