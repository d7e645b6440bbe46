#pragma once
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// One participant of a share task.
struct ShareTaskDetailInfo {
  std::string uid;
  std::string ext;

  bool operator==(const ShareTaskDetailInfo&) const = default;
};

SNACKROLL_RECORD_JSON(ShareTaskDetailInfo, uid, ext)

}  // namespace game
