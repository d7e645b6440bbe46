#pragma once
#include <cstdint>
#include <string>

#include "sdk/archive/CloudArchiveCallbacks.h"

namespace game {

// A server-backed cloud archive client, as a channel implementation drives it.
class ICloudArchive {
 public:
  virtual ~ICloudArchive() = default;
  virtual void GetArchiveKeys(CloudArchiveGetKeysSuccess success, CloudArchiveFail fail) = 0;
  virtual void GetArchiveData(const std::string& key, CloudArchiveGetDataSuccess success, CloudArchiveFail fail) = 0;
  virtual void SetArchiveData(const std::string& key, std::int64_t version, const std::string& content) = 0;
  virtual void UploadSyncArchive() = 0;
};

}  // namespace game
