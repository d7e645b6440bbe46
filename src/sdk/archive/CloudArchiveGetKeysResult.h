#pragma once
#include <utility>
#include <vector>

#include "sdk/archive/ArchiveKeyInfo.h"

namespace game {

// Every key of a cloud archive with its version.
struct CloudArchiveGetKeysResult {
  explicit CloudArchiveGetKeysResult(std::vector<ArchiveKeyInfo> keyVersion) : KeyVersion(std::move(keyVersion)) {}

  std::vector<ArchiveKeyInfo> KeyVersion;
};

}  // namespace game
