#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "sdk/archive/CloudArchiveGetDateResult.h"
#include "sdk/archive/CloudArchiveGetKeysResult.h"

namespace game {

// The in-process archive that serves channels without a cloud archive of their own. The facade
// talks to it through this seam; the archive's own .cpp installs the source of its instance.
class ILocalHostCloudArchiveServer {
 public:
  using GetDataSuccess = std::function<void(const CloudArchiveGetDateResult&)>;
  using GetKeysSuccess = std::function<void(const CloudArchiveGetKeysResult&)>;
  using Fail = std::function<void(const std::string& message)>;
  using InstanceSource = std::function<ILocalHostCloudArchiveServer*()>;

  virtual ~ILocalHostCloudArchiveServer() = default;

  virtual void StartServer(std::int32_t autoSyncTime) = 0;
  virtual void SetData(const std::string& key, std::int64_t version, const std::string& content) = 0;
  virtual void GetData(const std::string& key, GetDataSuccess success, Fail fail) = 0;
  virtual void GetKeys(GetKeysSuccess success, Fail fail) = 0;
  virtual void UploadSync() = 0;

  // Returns true so it can initialise a static in the implementation's .cpp.
  static bool SetInstanceSource(InstanceSource source);
  // The live server, created on first use by the installed source; null when none is installed.
  static ILocalHostCloudArchiveServer* Instance();
};

}  // namespace game
