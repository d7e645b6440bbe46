#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "sdk/archive/CloudArchiveCallbacks.h"
#include "sdk/archive/CloudArchiveData.h"
#include "sdk/http/XHttpClient.h"

namespace game {

// The archive client of the mini-game channels. The whole archive is one document cached in the
// preference store; before the first operation it is compared once with the server copy (the
// newer wins), and it is uploaded whole at most every AUTO_UPLOAD_DELAY seconds of game time.
// A failed comparison carries on with the local document, so no operation waits for ever, and a
// server copy lacking any required field is no copy at all: the local one stays. Each failure is
// one warning line; no line carries the answer's headers or body.
class KSDKCloudArchive : public engine::Component {
 public:
  using ApiGetDelegate =
      std::function<void(const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail)>;
  using ApiPostDelegate = std::function<void(const std::string& url, const std::string& body,
                                             XHttpClient::PostSuccess success, XHttpClient::Fail fail)>;
  using ArchiveComparisonCompleteTaskDelegate = std::function<void(bool success, const std::string& err)>;

  static constexpr const char* kObjectName = "KSDKCloudArchive";
  static constexpr float AUTO_UPLOAD_DELAY = 30.0f;
  static constexpr const char* kGetArchivePath = "/api/game_user/get_game_archive";
  static constexpr const char* kSyncArchivePath = "/api/game_user/sync_game_archive";
  static constexpr const char* PLAYER_PREF_CLOUD_ARCHIVE_KEY_CACHE_PREFIX = "KSDK_PLAYER_PREF_CLOUD_ARCHIVE_KEY_CACHE";

  enum ComparisonStatus { NotCompared = 0, Comparing = 1, Compared = 2 };

  // The mini-game channel's server host, from the configuration asset.
  static std::string HOST_URL();
  static KSDKCloudArchive* CreateInstance(bool neverDestroy);

  // timeStamp is the server time in milliseconds; serviceArchiveVersion is the WriteTime of the
  // server's copy.
  void Initialize(const std::string& userId, std::int64_t timeStamp, std::int64_t serviceArchiveVersion,
                  ApiGetDelegate apiGet, ApiPostDelegate apiPost, std::function<void()> syncBegin,
                  std::function<void()> syncEnd);
  void GetKeys(CloudArchiveGetKeysSuccess success, CloudArchiveFail fail);
  // A key never written answers (key, -1, "").
  void GetData(const std::string& key, CloudArchiveGetDataSuccess success, CloudArchiveFail fail);
  void SetData(const std::string& key, std::int64_t version, const std::string& content);
  void UploadSync();

  const CloudArchiveData& ArchiveData() const { return archiveData_; }
  ComparisonStatus Status() const { return _comparisonStatus; }
  // The server's clock now, in milliseconds.
  std::int64_t ServerTimeMilliseconds() const;

 private:
  std::string CacheKey() const;
  void LoadCache();
  void WriteCache();
  void EnqueueComparisonCompleteTask(ArchiveComparisonCompleteTaskDelegate task);
  void PullServerArchive();
  void OnServerArchive(const HttpGetSuccessResult& result);
  void FinishComparison(const std::string& err);
  void RunComparisonCompleteTasks(const std::string& err);
  void PostArchive();
  engine::Routine AutoUpload();

  std::string _userId;
  CloudArchiveData archiveData_;
  double _offsetTime = 0.0;
  ApiGetDelegate _apiGetDelegate;
  ApiPostDelegate _apiPostDelegate;
  std::vector<ArchiveComparisonCompleteTaskDelegate> _comparisonCompleteTaskQueue;
  ComparisonStatus _comparisonStatus = NotCompared;
  bool _modifyFlag = false;
  std::function<void()> _syncBeginDelegate;
  std::function<void()> _syncEndDelegate;
};

}  // namespace game
