#pragma once
#include <utility>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"

namespace game {

// Every key of an archive with its version.
struct CloudArchiveGetKeysResult {
  explicit CloudArchiveGetKeysResult(std::vector<ArchiveKeyInfo> keyVersion) : KeyVersion(std::move(keyVersion)) {}

  std::vector<ArchiveKeyInfo> KeyVersion;

  bool operator==(const CloudArchiveGetKeysResult&) const = default;
};

}  // namespace game
