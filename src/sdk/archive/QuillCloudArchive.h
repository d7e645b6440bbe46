#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "sdk/archive/CloudArchiveCallbacks.h"
#include "sdk/archive/ICloudArchive.h"
#include "sdk/archive/IQuillArchiveSyncWorkListener.h"
#include "sdk/archive/ISave64KWork.h"
#include "sdk/archive/QuillArchiveKeyData.h"
#include "sdk/archive/QuillArchiveSyncWork.h"

namespace game {

// The publisher's HTTP archive client; its requests go through the SDK facade. Writes only mark
// entries as modified; a timed sync (or UploadSyncArchive) sends them as one job, and they stay
// marked until a job that started after the last write succeeds.
class QuillCloudArchive : public engine::Component,
                          public ICloudArchive,
                          public ISave64KWork,
                          public IQuillArchiveSyncWorkListener {
 public:
  using ApiCallback = std::function<void(bool ok, const std::string& text)>;

  static constexpr const char* kObjectName = "QuillCloudArchive";
  static constexpr const char* kPathPrefix = "/quill_archive/";
  static constexpr const char* kUnloginToast = "unlogin,retry after login";
  static constexpr float kUnloginToastSeconds = 1.5f;
  static constexpr float kFirstSyncTime = 5.0f;
  static constexpr float kLaterSyncTime = 20.0f;
  static constexpr int kTimeOutSeconds = 60;

  // The publisher's API host from the configuration asset, with the archive's path prefix.
  static std::string SERVER_URL();
  static float AUTO_SYNC_TIME;

  static QuillCloudArchive* CreateInstance();

  void Initialize(std::int64_t userid, std::string userToken, std::function<void()> onSyncBegin,
                  std::function<void()> onSyncEnd);
  void GetArchiveKeys(CloudArchiveGetKeysSuccess success, CloudArchiveFail fail) override;
  void GetArchiveData(const std::string& key, CloudArchiveGetDataSuccess success, CloudArchiveFail fail) override;
  void SetArchiveData(const std::string& key, std::int64_t version, const std::string& content) override;
  void UploadSyncArchive() override;
  // Posts {"user_id", "user_token", "data"} to SERVER_URL + url; cb gets whether the answer's
  // "ret" is "ok", with the whole body (or an error text).
  void Api(const std::string& url, const nlohmann::json& data, ApiCallback cb);

  void Save64KWork(const std::string& key, std::int64_t version, const std::string& content, bool isEnd,
                   const std::string& workId, std::function<void()> success, std::function<void()> fail) override;
  void OnSyncWorkSuccess(QuillArchiveSyncWork& work) override;
  void OnSyncWorkFail(QuillArchiveSyncWork& work) override;

  void Update() override;
  void Visit(engine::FieldVisitor& visitor) override;

  bool IsRunning = false;
  float CurrentSyncTime = 0.0f;
  std::map<std::string, QuillArchiveKeyData> Modifies;

 private:
  void TrySync();
  void StartNewWork();
  void DropWork();
  void ShowUnloginToast() const;

  std::int64_t _userid = 0;
  std::string _userToken;
  std::shared_ptr<QuillArchiveSyncWork> _syncWork;
  std::string _cacheWorkId;
  std::function<void()> _onSyncBegin;
  std::function<void()> _onSyncEnd;
};

}  // namespace game
