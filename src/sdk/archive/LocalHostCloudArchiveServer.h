#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/archive/ILocalHostCloudArchiveServer.h"
#include "sdk/archive/LocalHostCloudArchive.h"

namespace game {

// The cloud archive of a channel that has none of its own, kept in the preference store. Every
// write is saved at once, so it has nothing to upload on a timer and raises no sync events.
class LocalHostCloudArchiveServer : public engine::Component, public ILocalHostCloudArchiveServer {
 public:
  static constexpr const char* kObjectName = "本地云存档模拟";
  static constexpr const char* KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY =
      "ZELTO_SDK_KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY";

  // Created on first use, on a persistent object of its own; the facade reaches the same one
  // through ILocalHostCloudArchiveServer::Instance().
  static LocalHostCloudArchiveServer* Instance();

  // Loads the stored archive; a damaged one is kept aside first (DamagedArchive). autoSyncTime
  // below 1 second counts as 5.
  void StartServer(std::int32_t autoSyncTime) override;
  // Replaces the entry whatever its version, and saves.
  void SetData(const std::string& key, std::int64_t version, const std::string& content) override;
  // A key never written answers (key, 0, ""): a missing key is not a failure.
  void GetData(const std::string& key, GetDataSuccess success, Fail fail) override;
  void GetKeys(GetKeysSuccess success, Fail fail) override;
  void UploadSync() override;
  void TryAutoUploadSync();

  void Visit(engine::FieldVisitor& visitor) override;

  LocalHostCloudArchive Cloud;
  LocalHostCloudArchive Cache;
  float AutoSyncTime = 0.0f;
  bool IsRunning = false;
  bool Modify = false;
  float CurrentTime = 0.0f;

 private:
  // Operations before StartServer load the stored archive first, so an early write can never
  // replace the saved entries with an archive of one.
  void EnsureStarted();
  void Save();

  // Only the desktop editor's simulated remote server ever sets it.
  bool simulatedServer_ = false;
};

}  // namespace game
