#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "sdk/records/RecordJson.h"

namespace game {

// One entry of the publisher's archive waiting to be uploaded.
struct QuillArchiveKeyData {
  std::string key;
  std::int64_t version = 0;
  std::string content;

  void Set(std::int64_t newVersion, std::string newContent) {
    version = newVersion;
    content = std::move(newContent);
  }
  QuillArchiveKeyData Clone() const { return *this; }

  bool operator==(const QuillArchiveKeyData&) const = default;
};

SNACKROLL_RECORD_JSON(QuillArchiveKeyData, key, version, content)

}  // namespace game
