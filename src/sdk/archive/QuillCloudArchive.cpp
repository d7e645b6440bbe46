/*
 * Talks to the archive server by HTTP POST and turns local writes into timed uploads.
 * SetArchiveData only stores entries in Modifies; when Update's timer runs out, TrySync copies
 * them into a QuillArchiveSyncWork, which calls back into Save64KWork entry by entry and then
 * reports to OnSyncWorkSuccess or OnSyncWorkFail. _cacheWorkId ties Modifies to the job that
 * covers it: a write clears the id, and only a job whose id still matches may empty the map.
 * Initialize has to come first, as requests, writes and syncs are turned away until IsRunning is
 * set.
 */
#include "sdk/archive/QuillCloudArchive.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/archive/QuillArchiveModel.h"
#include "sdk/archive/QuillArchiveReq64KData.h"
#include "sdk/archive/QuillArchiveReqAllKeyData.h"
#include "sdk/facade/ZeltoSdk.h"
#include "sdk/config/AppConfig.h"
#include "sdk/http/XJson.h"

namespace game {

REGISTER_COMPONENT(QuillCloudArchive);

// Shared by all instances and changed by TrySync: the first interval is 5 seconds, and after the
// first sync it stays at 20, also for an instance created later.
float QuillCloudArchive::AUTO_SYNC_TIME = QuillCloudArchive::kFirstSyncTime;

namespace {

constexpr float kRetryLead = 3.0f;

// The publisher's server answers an empty key list as an empty object.
void ReadEmptyKeyListAsArray(std::string& body) {
  // Matches this exact spelling, with no spaces, and replaces the first hit; a body without it
  // passes through unchanged.
  static constexpr std::string_view kEmptyObject = "\"keys\":{}";
  const auto at = body.find(kEmptyObject);
  if (at != std::string::npos) body.replace(at, kEmptyObject.size(), "\"keys\":[]");
}

// One line per failed call, naming the call and never the body, which holds the account's token.
std::string Failed(const std::string& url, std::string reason) {
  engine::Log::Warning("[QuillCloudArchive] {} failed: {}", url, reason);
  return reason;
}

// Tests each step before reading, so a body that is no JSON, no object, or has a missing or
// non-string ret counts as a failed answer instead of throwing.
bool AnswerIsOk(const std::string& body) {
  try {
    const nlohmann::json answer = XJson::Parse(body);
    if (!answer.is_object()) return false;
    const auto ret = answer.find("ret");
    return ret != answer.end() && ret->is_string() && ret->get<std::string>() == "ok";
  } catch (const XJsonError&) {
    return false;
  }
}

}  // namespace

std::string QuillCloudArchive::SERVER_URL() { return AppConfig::APP_SERVER_HOST() + kPathPrefix; }

QuillCloudArchive* QuillCloudArchive::CreateInstance() {
  engine::Object* object = engine::Object::Create(kObjectName);
  engine::DontDestroyOnLoad(object);
  return object->AddComponent<QuillCloudArchive>();
}

void QuillCloudArchive::Initialize(std::int64_t userid, std::string userToken, std::function<void()> onSyncBegin,
                                   std::function<void()> onSyncEnd) {
  _userid = userid;
  _userToken = std::move(userToken);
  _onSyncBegin = std::move(onSyncBegin);
  _onSyncEnd = std::move(onSyncEnd);
  IsRunning = true;
}

// cb is called without a check, so it must hold a function. On a false result its text is
// "userUnLogin", a reason such as "httpStatusError:404", or the whole body of a 200 answer whose
// ret is not ok.
void QuillCloudArchive::Api(const std::string& url, const nlohmann::json& data, ApiCallback cb) {
  if (!IsRunning) {
    cb(false, "userUnLogin");
    ShowUnloginToast();
    return;
  }
  const nlohmann::json body = {{"user_id", _userid}, {"user_token", _userToken}, {"data", data}};
  // Paths start with "/", so the address holds a double slash after the prefix; the server
  // expects exactly that. A client gone before the answer drops it.
  const engine::Ref<QuillCloudArchive> self(this);
  ZeltoSdk::Instance().HttpPost(
      SERVER_URL() + url, XJson::Dump(body),
      [self, url, cb](const HttpPostSuccessResult& result) {
        if (!self) return;
        if (result.StateCode != 200) {
          cb(false, Failed(url, "httpStatusError:" + std::to_string(result.StateCode)));
          return;
        }
        const bool ok = AnswerIsOk(result.Data);
        if (!ok) Failed(url, "the answer is not ok");
        cb(ok, result.Data);
      },
      [self, url, cb](const std::string& error) {
        if (self) cb(false, Failed(url, "ajaxError " + error));
      },
      {}, kTimeOutSeconds);
}

void QuillCloudArchive::GetArchiveKeys(CloudArchiveGetKeysSuccess success, CloudArchiveFail fail) {
  Api("/user/archive/req_allkey", nlohmann::json::object(),
      [success = std::move(success), fail = std::move(fail)](bool ok, std::string text) {
        if (!ok) {
          if (fail) fail(text);
          return;
        }
        ReadEmptyKeyListAsArray(text);
        try {
          auto answer = XJson::FromJson<QuillArchiveModel<QuillArchiveReqAllKeyData>>(text);
          if (success) success(CloudArchiveGetKeysResult(std::move(answer.data.keys)));
        } catch (const XJsonError& error) {
          if (fail) fail(error.what());
        }
      });
}

void QuillCloudArchive::GetArchiveData(const std::string& key, CloudArchiveGetDataSuccess success,
                                       CloudArchiveFail fail) {
  Api("/user/archive/req_64k", {{"key", key}},
      [key, success = std::move(success), fail = std::move(fail)](bool ok, const std::string& text) {
        if (!ok) {
          if (fail) fail(text);
          return;
        }
        try {
          const auto answer = XJson::FromJson<QuillArchiveModel<QuillArchiveReq64KData>>(text);
          const QuillArchiveReq64KData& data = answer.data;
          if (!success) return;
          // The server's key is used only with a version above 0; otherwise the requested key
          // comes back with version 0 and empty content, and the answer still reaches success, not
          // fail.
          success(data.version > 0 ? CloudArchiveGetDateResult(data.key, data.version, data.content)
                                   : CloudArchiveGetDateResult(key, 0, ""));
        } catch (const XJsonError& error) {
          if (fail) fail(error.what());
        }
      });
}

void QuillCloudArchive::SetArchiveData(const std::string& key, std::int64_t version, const std::string& content) {
  if (!IsRunning) {
    ShowUnloginToast();
    return;
  }
  // A job already in flight no longer covers every change.
  _cacheWorkId.clear();
  // try_emplace leaves an existing entry alone, so a second write to a key overwrites it through
  // Set; of two writes before a sync, only the later content is uploaded.
  const auto [entry, added] = Modifies.try_emplace(key, QuillArchiveKeyData{key, version, content});
  if (!added) entry->second.Set(version, content);
}

void QuillCloudArchive::UploadSyncArchive() { TrySync(); }

void QuillCloudArchive::Update() {
  if (!IsRunning) return;
  CurrentSyncTime += engine::Time::UnscaledDeltaTime();
  if (CurrentSyncTime > AUTO_SYNC_TIME) TrySync();
}

void QuillCloudArchive::TrySync() {
  if (!IsRunning) {
    ShowUnloginToast();
    return;
  }
  if (!Modifies.empty()) StartNewWork();
  // Runs even with nothing to send: the timer restarts and the interval becomes the longer one.
  CurrentSyncTime = 0.0f;
  AUTO_SYNC_TIME = kLaterSyncTime;
}

void QuillCloudArchive::StartNewWork() {
  // The old job is cut off first, so its late answers cannot reach this object. The new job
  // carries the full Modifies map, including entries the old one had already sent.
  DropWork();
  std::vector<QuillArchiveKeyData> items;
  items.reserve(Modifies.size());
  for (const auto& [key, entry] : Modifies) items.push_back(entry.Clone());
  _syncWork = std::make_shared<QuillArchiveSyncWork>(std::move(items), this, this);
  // Recorded before StartWork, so that an answer arriving during that call already finds the
  // matching id.
  _cacheWorkId = _syncWork->GetWorkId();
  if (_onSyncBegin) _onSyncBegin();
  _syncWork->StartWork();
}

void QuillCloudArchive::DropWork() {
  if (_syncWork) _syncWork->Dispose();
  _syncWork.reset();
}

void QuillCloudArchive::Save64KWork(const std::string& key, std::int64_t version, const std::string& content,
                                    bool isEnd, const std::string& workId, std::function<void()> success,
                                    std::function<void()> fail) {
  const nlohmann::json data = {{"key", key},
                               {"version", version},
                               {"content", content},
                               {"work", isEnd ? "end" : "do"},
                               {"work_id", workId}};
  Api("/user/archive/save_64k_work", data,
      [success = std::move(success), fail = std::move(fail)](bool ok, const std::string&) {
        const auto& reply = ok ? success : fail;
        if (reply) reply();
      });
}

void QuillCloudArchive::OnSyncWorkSuccess(QuillArchiveSyncWork& work) {
  // A write during the upload has cleared the id, so Modifies stays whole and goes out again with
  // the next sync.
  if (work.GetWorkId() != _cacheWorkId) return;
  Modifies.clear();
  DropWork();
  if (_onSyncEnd) _onSyncEnd();
}

void QuillCloudArchive::OnSyncWorkFail(QuillArchiveSyncWork& work) {
  // Compares the object and not the id, because a write may have cleared the id while this job is
  // still the current one and needs its retry.
  if (_syncWork.get() != &work) return;
  // Moves the timer forward to 3 seconds before the next sync: with an interval of 20 it becomes
  // 17, while a timer already at 18 stays there.
  CurrentSyncTime = std::max(CurrentSyncTime, AUTO_SYNC_TIME - kRetryLead);
}

void QuillCloudArchive::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("IsRunning", IsRunning);
  visitor.Field("CurrentSyncTime", CurrentSyncTime);
}

void QuillCloudArchive::ShowUnloginToast() const {
  ZeltoSdk::Instance().ShowToast(kUnloginToast, false, kUnloginToastSeconds);
}

}  // namespace game
