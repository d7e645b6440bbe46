#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// The mini-game server's answer to an archive read. data.archive is the text of a
// CloudArchiveData document.
struct GetGameArchiveRsp {
  struct Data {
    std::string archive;
    bool hasArchive = false;
  };

  bool succeed = false;
  std::int32_t code = 0;
  std::string codeMsg;
  Data data;
};

SNACKROLL_RECORD_JSON(GetGameArchiveRsp::Data, archive, hasArchive)
SNACKROLL_RECORD_JSON(GetGameArchiveRsp, succeed, code, codeMsg, data)

}  // namespace game
