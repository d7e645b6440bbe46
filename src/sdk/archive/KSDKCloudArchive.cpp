/*
 * Keeps one user's archive in memory, mirrors it to the preference store and exchanges it with a
 * server through injected HTTP delegates. Initialize must come first: it sets the user id behind
 * the cache key, loads the cache and starts the upload timer. Reads, writes and uploads are queued
 * as tasks behind a single comparison with the server copy. The first task starts the pull, and
 * FinishComparison ends it and runs the queue; from then on a task runs inside the call that
 * queues it.
 */
#include "sdk/archive/KSDKCloudArchive.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/archive/DamagedArchive.h"
#include "sdk/archive/GetGameArchiveRsp.h"
#include "sdk/config/AppConfig.h"
#include "sdk/http/XJson.h"

namespace game {

REGISTER_COMPONENT(KSDKCloudArchive);

namespace {

constexpr const char* kTag = "[KSDKCloudArchive] ";

template <typename... Args>
void Say(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Info(std::string(kTag) + fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
  engine::Log::Warning(std::string(kTag) + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

std::string KSDKCloudArchive::HOST_URL() { return AppConfig::MINI_GAME_SERVER_HOST(); }

KSDKCloudArchive* KSDKCloudArchive::CreateInstance(bool neverDestroy) {
  // Each call makes a new object without looking for an existing one, and the component still
  // needs Initialize.
  engine::Object* object = engine::Object::Create(kObjectName);
  if (neverDestroy) engine::DontDestroyOnLoad(object);
  return object->AddComponent<KSDKCloudArchive>();
}

void KSDKCloudArchive::Initialize(const std::string& userId, std::int64_t timeStamp,
                                  std::int64_t serviceArchiveVersion, ApiGetDelegate apiGet,
                                  ApiPostDelegate apiPost, std::function<void()> syncBegin,
                                  std::function<void()> syncEnd) {
  _userId = userId;
  _apiGetDelegate = std::move(apiGet);
  _apiPostDelegate = std::move(apiPost);
  _syncBeginDelegate = std::move(syncBegin);
  _syncEndDelegate = std::move(syncEnd);
  // The offset is server time minus local uptime, in seconds. A timeStamp of 1700000000000 at 20 s
  // of uptime gives 1699999980, so ServerTimeMilliseconds returns 1700000005000 at 25 s.
  _offsetTime = static_cast<double>(timeStamp) / 1000.0 - engine::Time::RealtimeSinceStartup();
  // The cache key contains _userId, so the load must follow that assignment, and it must precede
  // the WriteTime test below.
  LoadCache();
  // An equal version skips the pull too. A document never written has WriteTime -1, so a server
  // version of 0 or more leaves the comparison to the first task.
  if (archiveData_.WriteTime >= serviceArchiveVersion) {
    Say("跳过存档比对 本地版本：{} > 服务器版本:{}...", archiveData_.WriteTime, serviceArchiveVersion);
    _comparisonStatus = Compared;
  }
  StartRoutine(AutoUpload());
}

std::int64_t KSDKCloudArchive::ServerTimeMilliseconds() const {
  return static_cast<std::int64_t>((_offsetTime + engine::Time::RealtimeSinceStartup()) * 1000.0);
}

std::string KSDKCloudArchive::CacheKey() const {
  // Each user has a separate cache: for user "42" the key ends in "_42".
  return std::string(PLAYER_PREF_CLOUD_ARCHIVE_KEY_CACHE_PREFIX) + "_" + _userId;
}

void KSDKCloudArchive::LoadCache() {
  archiveData_ = CloudArchiveData();
  const std::string cached = engine::Prefs::GetString(CacheKey(), "");
  if (cached.empty()) return;
  try {
    archiveData_ = XJson::FromJson<CloudArchiveData>(cached);
    Say("解析存档到 CloudArchiveData 成功");
  } catch (const XJsonError& error) {
    Warn("解析存档到 CloudArchiveData 失败，创建新档  error：{}", error.what());
    // The raw text is copied before anything else is stored, because the next WriteCache reuses
    // the same key.
    DamagedArchive::KeepAside(CacheKey(), cached);
    archiveData_ = CloudArchiveData();
  }
}

void KSDKCloudArchive::WriteCache() {
  // Every store restamps the document with the current server time, so a local edit outranks
  // server copies written earlier.
  archiveData_.WriteTime = ServerTimeMilliseconds();
  engine::Prefs::SetString(CacheKey(), XJson::ToJson(archiveData_));
  engine::Prefs::Save();
}

void KSDKCloudArchive::EnqueueComparisonCompleteTask(ArchiveComparisonCompleteTaskDelegate task) {
  // Queued before the status is examined, so the task is already in place if the comparison
  // finishes within this call.
  _comparisonCompleteTaskQueue.push_back(std::move(task));
  switch (_comparisonStatus) {
    case Compared:
      RunComparisonCompleteTasks("");
      return;
    // A pull is under way, and its FinishComparison will run this task.
    case Comparing:
      return;
    case NotCompared:
      // Set before the pull, which may finish at once, as it does without a GET delegate; setting
      // it afterwards would overwrite Compared and leave later tasks waiting.
      _comparisonStatus = Comparing;
      Say("拉取云存档...");
      PullServerArchive();
      return;
  }
}

void KSDKCloudArchive::PullServerArchive() {
  if (!_apiGetDelegate) {
    FinishComparison("获取云存档失败 not initialized ");
    return;
  }
  // The answer may arrive after this component is gone, so the callbacks hold a Ref and resolve it
  // before touching any member.
  const engine::Ref<KSDKCloudArchive> self(this);
  _apiGetDelegate(
      HOST_URL() + kGetArchivePath,
      [self](const HttpGetSuccessResult& result) {
        if (KSDKCloudArchive* live = self.Get()) live->OnServerArchive(result);
      },
      [self](const std::string& error) {
        KSDKCloudArchive* live = self.Get();
        if (live == nullptr) return;
        const std::string err = "获取云存档失败 " + error + " ";
        Warn("{}", err);
        live->FinishComparison(err);
      });
}

// Every path out of here calls FinishComparison, so waiting tasks run whatever the server
// answered.
void KSDKCloudArchive::OnServerArchive(const HttpGetSuccessResult& result) {
  // Only the status and the size: the headers carry cookies and the body the whole save.
  Say("拉取云存档 响应成功 StatusCode={} 长度={}", result.StatusCode, result.Data.size());
  if (result.StatusCode != 200) {
    const std::string err = fmt::format("获取云存档失败 StatusCode={} ", result.StatusCode);
    Warn("{}", err);
    FinishComparison(err);
    return;
  }
  GetGameArchiveRsp answer;
  // Without a server archive this keeps its WriteTime of -1, and the test further down then leaves
  // the local document in place.
  CloudArchiveData server;
  try {
    answer = XJson::FromJson<GetGameArchiveRsp>(result.Data);
    // A copy that lacks its items is damaged, not empty: it must never replace the local progress.
    if (answer.succeed && answer.data.hasArchive) server = CloudArchiveData::FromCompleteJson(answer.data.archive);
  } catch (const XJsonError& error) {
    Warn("拉取云存档 解析数据失败！{}", error.what());
    FinishComparison("云存档解析数据失败");
    return;
  }
  if (!answer.succeed) {
    Warn("拉取云存档 失败 succeed={}", answer.succeed ? "True" : "False");
    FinishComparison(fmt::format("拉取云存档失败 code={} codeMsg={}", answer.code, answer.codeMsg));
    return;
  }
  // Only a strictly newer server copy is adopted: local 1000 against server 2000 takes the
  // server's, while a tie keeps the local one.
  if (archiveData_.WriteTime < server.WriteTime) {
    Say("本地版本 {} < 云端版本:{}，采用云端版本", archiveData_.WriteTime, server.WriteTime);
    archiveData_ = std::move(server);
    // This also replaces the adopted WriteTime with the current server time.
    WriteCache();
  }
  FinishComparison("");
}

void KSDKCloudArchive::FinishComparison(const std::string& err) {
  // Changed before the tasks run, so a call made from inside a task is served at once. Nothing
  // sets the status back to NotCompared, so a failed pull is not repeated by this instance.
  _comparisonStatus = Compared;
  RunComparisonCompleteTasks(err);
}

void KSDKCloudArchive::RunComparisonCompleteTasks(const std::string& err) {
  // A task may queue another one; it runs in the next round, never in this snapshot.
  const std::vector<ArchiveComparisonCompleteTaskDelegate> tasks = std::exchange(_comparisonCompleteTaskQueue, {});
  // The flag is true even after a failed pull; err carries the reason, and the tasks go on with
  // the local document.
  for (const auto& task : tasks) task(true, err);
}

void KSDKCloudArchive::GetKeys(CloudArchiveGetKeysSuccess success, CloudArchiveFail fail) {
  Say("GetKeys...");
  EnqueueComparisonCompleteTask([this, success = std::move(success), fail = std::move(fail)](
                                    bool compared, const std::string& err) {
    if (!compared) {
      Say("GetKeys 失败！比对云存档数据失败 err:{}", err);
      if (fail) fail(err);
      return;
    }
    Say("GetKeys 成功！");
    std::vector<ArchiveKeyInfo> keys;
    // The list is built when the task runs, so it reflects a server copy adopted by the
    // comparison.
    for (const ArchiveDataItem& item : archiveData_.Items) keys.emplace_back(item.key, item.version);
    if (success) success(CloudArchiveGetKeysResult(std::move(keys)));
  });
}

void KSDKCloudArchive::GetData(const std::string& key, CloudArchiveGetDataSuccess success, CloudArchiveFail fail) {
  EnqueueComparisonCompleteTask([this, key, success = std::move(success), fail = std::move(fail)](
                                    bool compared, const std::string& err) {
    if (!compared) {
      if (fail) fail(err);
      return;
    }
    const ArchiveDataItem* item = archiveData_.FindItem(key);
    if (!success) return;
    // The result owns copies of the strings, so it does not depend on the item staying in the
    // archive.
    success(item == nullptr ? CloudArchiveGetDateResult(key, -1, "")
                            : CloudArchiveGetDateResult(key, item->version, item->content));
  });
}

void KSDKCloudArchive::SetData(const std::string& key, std::int64_t version, const std::string& content) {
  Say("SetData key:{} version:{} content:{}...", key, version, content);
  // The arguments are captured by value because the task may run long after this call returns.
  // Waiting for the comparison makes the edit land on whichever document won.
  EnqueueComparisonCompleteTask([this, key, version, content](bool compared, const std::string& err) {
    if (!compared) {
      Say("SetData 失败！比对云存档数据失败 err:{}", err);
      return;
    }
    Say("SetData 成功");
    archiveData_.SetItem(key, version, content);
    WriteCache();
    // WriteCache stores the change only on this device; the flag is what makes AutoUpload send it.
    _modifyFlag = true;
  });
}

void KSDKCloudArchive::UploadSync() {
  // The begin delegate runs immediately, even when the upload has to wait for the comparison. The
  // end delegate runs only after a 200 answer, so callers cannot count on one end for each begin.
  if (_syncBeginDelegate) _syncBeginDelegate();
  Say("UploadSync...");
  EnqueueComparisonCompleteTask([this](bool compared, const std::string& err) {
    if (!compared) {
      Say("UploadSync 失败！比对云存档数据失败 err:{}", err);
      return;
    }
    Say("UploadSync 成功!");
    PostArchive();
  });
}

void KSDKCloudArchive::PostArchive() {
  if (!_apiPostDelegate) return;
  // The archive travels as a string of JSON text inside the body, the same form in which
  // GetGameArchiveRsp carries it back, with its WriteTime repeated as the version.
  const std::string body =
      XJson::Dump({{"archive", XJson::ToJson(archiveData_)}, {"version", archiveData_.WriteTime}});
  const engine::Ref<KSDKCloudArchive> self(this);
  _apiPostDelegate(
      HOST_URL() + kSyncArchivePath, body,
      [self](const HttpPostSuccessResult& result) {
        KSDKCloudArchive* live = self.Get();
        if (live == nullptr || result.StateCode != 200) return;
        Say("触发同步成功!");
        if (live->_syncEndDelegate) live->_syncEndDelegate();
      },
      // The next auto-upload tries again; the line only says why this one ended.
      [](const std::string& error) { Warn("UploadSync 上传失败 {}", error); });
}

engine::Routine KSDKCloudArchive::AutoUpload() {
  while (true) {
    // Waiting first lets all edits made within one 30-second window share an upload.
    co_await engine::WaitForSeconds(AUTO_UPLOAD_DELAY);
    if (_comparisonStatus == Compared && _modifyFlag) {
      // Cleared before uploading, so a SetData made while the request is in flight marks the
      // archive for the next round. While a comparison is pending the flag simply stays set.
      _modifyFlag = false;
      UploadSync();
    }
  }
}

}  // namespace game
