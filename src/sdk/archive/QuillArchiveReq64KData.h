#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The answer data of a one-entry read from the publisher's archive.
struct QuillArchiveReq64KData {
  std::int64_t version = 0;
  std::string key;
  std::string content;
};

SNACKROLL_RECORD_JSON(QuillArchiveReq64KData, version, key, content)

}  // namespace game
