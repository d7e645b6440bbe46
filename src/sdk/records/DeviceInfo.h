#pragma once
#include <cstdint>
#include <string>

#include "sdk/records/RecordJson.h"

namespace game {

// What the channel reports about the device. GAID and gaid are the same id under the two keys
// that different hosts read.
struct DeviceInfo {
  std::string GAID;
  std::string gaid;
  double availRuntimeMemory = 0;
  std::string systemRuntimeMemory;
  std::string gameVersion;
  std::int32_t gameCode = 0;
  std::string gamePackage;
  std::string gameSHA1;
  std::string country;

  bool operator==(const DeviceInfo&) const = default;
};

SNACKROLL_RECORD_JSON(DeviceInfo, GAID, gaid, availRuntimeMemory, systemRuntimeMemory, gameVersion, gameCode,
                      gamePackage, gameSHA1, country)

}  // namespace game
