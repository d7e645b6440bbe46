/*
 * Serves archive reads and writes from memory and stores the whole archive as JSON under one
 * preference key. Each data call goes through EnsureStarted, which loads the stored text unless
 * the server is running, so calling StartServer beforehand is optional. SetData and UploadSync
 * save before they return, and reads call back within the call.
 */
#include "sdk/archive/LocalHostCloudArchiveServer.h"

#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/archive/DamagedArchive.h"

namespace game {

REGISTER_COMPONENT(LocalHostCloudArchiveServer);

namespace {
constexpr float kDefaultAutoSyncTime = 5.0f;
// Static initialisation installs the source, so no setup call is needed; the server object is
// created only when the source is first called.
[[maybe_unused]] const bool installed = ILocalHostCloudArchiveServer::SetInstanceSource(
    []() -> ILocalHostCloudArchiveServer* { return LocalHostCloudArchiveServer::Instance(); });
}  // namespace

LocalHostCloudArchiveServer* LocalHostCloudArchiveServer::Instance() {
  // Held as a Ref so that a destroyed server reads as null and is replaced by a new one.
  static engine::Ref<LocalHostCloudArchiveServer> instance;
  if (LocalHostCloudArchiveServer* known = instance.Get()) return known;
  engine::Object* object = engine::Object::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  instance = object->AddComponent<LocalHostCloudArchiveServer>();
  return instance.Get();
}

void LocalHostCloudArchiveServer::StartServer(std::int32_t autoSyncTime) {
  simulatedServer_ = false;
  Cloud = LocalHostCloudArchive();
  const std::string stored = engine::Prefs::GetString(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY, "");
  // Entries that FromJson skipped would vanish from the key at the next Save, so the original text
  // is kept first.
  if (!Cloud.FromJson(stored)) DamagedArchive::KeepAside(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY, stored);
  Cache = Cloud;
  // Values below 1 select the default: 0 gives 5, while 1 is kept.
  AutoSyncTime = autoSyncTime < 1 ? kDefaultAutoSyncTime : static_cast<float>(autoSyncTime);
  CurrentTime = 0.0f;
  IsRunning = true;
  Modify = false;
}

void LocalHostCloudArchiveServer::SetData(const std::string& key, std::int64_t version, const std::string& content) {
  EnsureStarted();
  // An existing entry is replaced whatever its version; versions are not compared.
  Cloud.Data.insert_or_assign(key, LocalHostCloudArchive::DataItem(key, version, content));
  // The change is stored right away, leaving nothing for TryAutoUploadSync to do.
  Modify = false;
  Save();
}

void LocalHostCloudArchiveServer::GetData(const std::string& key, GetDataSuccess success, Fail /*fail*/) {
  EnsureStarted();
  const auto found = Cloud.Data.find(key);
  // An unknown key is a normal answer with version 0, where KSDKCloudArchive gives -1; the fail
  // callback is not used.
  const CloudArchiveGetDateResult result = found == Cloud.Data.end()
                                               ? CloudArchiveGetDateResult(key, 0, "")
                                               : CloudArchiveGetDateResult(key, found->second.Version,
                                                                           found->second.Content);
  if (success) success(result);
}

void LocalHostCloudArchiveServer::GetKeys(GetKeysSuccess success, Fail /*fail*/) {
  EnsureStarted();
  std::vector<ArchiveKeyInfo> keys;
  keys.reserve(Cloud.Data.size());
  for (const auto& [key, item] : Cloud.Data) keys.emplace_back(key, item.Version);
  if (success) success(CloudArchiveGetKeysResult(std::move(keys)));
}

void LocalHostCloudArchiveServer::UploadSync() {
  EnsureStarted();
  Save();
  Modify = false;
}

void LocalHostCloudArchiveServer::TryAutoUploadSync() {
  if (Modify) UploadSync();
}

void LocalHostCloudArchiveServer::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("AutoSyncTime", AutoSyncTime);
  visitor.Field("IsRunning", IsRunning);
  visitor.Field("Modify", Modify);
  visitor.Field("CurrentTime", CurrentTime);
}

void LocalHostCloudArchiveServer::EnsureStarted() {
  // Guarded because StartServer reloads the archive from the store; the 0 selects the default sync
  // time.
  if (!IsRunning) StartServer(0);
}

void LocalHostCloudArchiveServer::Save() {
  engine::Prefs::SetString(KEY_LOCAL_HOST_CLOUD_ARCHIVE_SERVER_PLAYER_PREFS_KEY, Cloud.ToJson());
  engine::Prefs::Save();
}

}  // namespace game
