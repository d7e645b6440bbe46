#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// One cross-promotion entry; package is the promoted application's id, pic its image address.
struct CrossInfo {
  std::string type;
  std::string name;
  std::string package;
  std::string pic;
  std::string desc;
  std::int32_t weight = 0;
  bool isInstall = false;

  bool operator==(const CrossInfo&) const = default;
};

SNACKROLL_RECORD_JSON(CrossInfo, type, name, package, pic, desc, weight, isInstall)

}  // namespace game
