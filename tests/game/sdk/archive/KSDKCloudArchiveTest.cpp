/*
 * Tests the cloud archive, a keyed save document that is cached in Prefs and compared with a
 * server copy before operations complete. Initialize reads the cache, and a server version above
 * the local write time calls for a download, during which operations wait. The newer document
 * wins, and a comparison that fails leaves the local one in use. Writes go to the cache at once
 * and to the server on a timer. The first fixture holds requests until the test answers them,
 * while the second sends them over HTTP to a local server.
 */
#include "sdk/archive/KSDKCloudArchive.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/WebRequest.h"
#include "support/ClosingPort.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedEnv.h"

namespace {

using game::ArchiveKeyInfo;
using game::CloudArchiveGetDateResult;
using game::CloudArchiveGetKeysResult;
using game::HttpGetSuccessResult;
using game::HttpPostSuccessResult;
using game::KSDKCloudArchive;
using game::XHttpClient;

// Ends in the user id that the fixtures pass to Initialize, which lets tests plant and inspect the
// cached document directly.
constexpr const char* kCacheKey = "KSDK_PLAYER_PREF_CLOUD_ARCHIVE_KEY_CACHE_u7";
constexpr std::int64_t kServerNow = 1'700'000'000'000;

// Builds an archive document with a single item, in the form used both for the cache and for the
// server copy.
std::string Document(std::int64_t writeTime, const std::string& key, std::int64_t version, const std::string& content) {
  const nlohmann::json item = {{"key", key}, {"version", version}, {"content", content}};
  return nlohmann::json{{"WriteTime", writeTime}, {"Items", nlohmann::json::array({item})}}.dump();
}

// The archive travels as a string inside the answer, so a reader has to parse twice. hasArchive
// stays true even for an empty archive, which one of the server cases relies on.
std::string ServerAnswer(const std::string& archive) {
  return nlohmann::json{{"succeed", true}, {"code", 0}, {"codeMsg", ""},
                        {"data", {{"archive", archive}, {"hasArchive", true}}}}
      .dump();
}

// Stands in for the channel's authenticated GET and POST: requests wait until the test answers.
class KSDKCloudArchiveTest : public testing_support::EngineFixture {
 protected:
  struct PendingGet {
    std::string url;
    XHttpClient::GetSuccess success;
    XHttpClient::Fail fail;
  };
  // Keeps no fail callback, because no test here lets an upload fail.
  struct PendingPost {
    std::string url;
    std::string body;
    XHttpClient::PostSuccess success;
  };

  // The cache must be planted before this call, since Initialize reads it. archive_ is a plain
  // pointer that the fixture does not own, and each call points it at the instance just created.
  KSDKCloudArchive& Start(std::int64_t serverVersion) {
    archive_ = KSDKCloudArchive::CreateInstance(true);
    archive_->Initialize(
        "u7", kServerNow, serverVersion,
        [this](const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail) {
          gets_.push_back({url, std::move(success), std::move(fail)});
        },
        [this](const std::string& url, const std::string& body, XHttpClient::PostSuccess success,
               XHttpClient::Fail) { posts_.push_back({url, body, std::move(success)}); },
        [this] { ++syncBegins_; }, [this] { ++syncEnds_; });
    return *archive_;
  }

  // Insists on exactly one recorded request. Answered requests stay in gets_, so a test that
  // starts again has to clear the list first.
  void AnswerGet(const std::string& body, std::int64_t status = 200) {
    ASSERT_EQ(gets_.size(), 1u);
    gets_[0].success(HttpGetSuccessResult(body, {}, status));
  }

  // Returns what is known right after the call: the keys if the operation ran at once, nothing if
  // it was queued. keys_ shares the same storage, so a test can look again once the server has
  // answered.
  std::optional<std::vector<ArchiveKeyInfo>> RequestKeys() {
    // Shared, because a queued callback can run after this function has returned.
    auto keys = std::make_shared<std::optional<std::vector<ArchiveKeyInfo>>>();
    archive_->GetKeys([keys](const CloudArchiveGetKeysResult& got) { *keys = got.KeyVersion; },
                      [](const std::string& err) { ADD_FAILURE() << "fail: " << err; });
    keys_ = keys;
    return *keys;
  }

  KSDKCloudArchive* archive_ = nullptr;
  std::vector<PendingGet> gets_;
  std::vector<PendingPost> posts_;
  std::shared_ptr<std::optional<std::vector<ArchiveKeyInfo>>> keys_;
  int syncBegins_ = 0;
  int syncEnds_ = 0;
};

TEST_F(KSDKCloudArchiveTest, OperationsWaitForOneComparisonThatAdoptsTheNewerServerDocument) {
  // The local write time of 100 is below the server's 200, so a comparison is due. The keys "old"
  // and "b" show which document an answer came from.
  engine::Prefs::SetString(kCacheKey, Document(100, "old", 1, "local"));
  KSDKCloudArchive& archive = Start(200);
  RequestKeys();
  std::optional<CloudArchiveGetDateResult> data;
  archive.GetData("b", [&](const CloudArchiveGetDateResult& got) { data = got; }, nullptr);

  ASSERT_EQ(gets_.size(), 1u) << "queued operations share one read of the server copy";
  EXPECT_EQ(gets_[0].url, "https://minigame.zeltogames.com/api/game_user/get_game_archive");
  EXPECT_EQ(archive.Status(), KSDKCloudArchive::Comparing);
  EXPECT_FALSE(keys_->has_value());

  engine::LogCapture log;
  AnswerGet(ServerAnswer(Document(200, "b", 4, "server")));
  // The waiting operations complete while the answer is handled, and they already see the adopted
  // document: "b" is there and "old" is gone.
  EXPECT_EQ(**keys_, (std::vector<ArchiveKeyInfo>{{"b", 4}}));
  EXPECT_EQ(data, CloudArchiveGetDateResult("b", 4, "server"));
  EXPECT_TRUE(log.Contains("[KSDKCloudArchive] 本地版本 100 < 云端版本:200，采用云端版本"));
  EXPECT_GE(archive.ArchiveData().WriteTime, kServerNow) << "adopting writes the cache on the server clock";
  EXPECT_NE(engine::Prefs::GetString(kCacheKey).find("server"), std::string::npos);

  // After the comparison an operation is answered during the call and sends no further request.
  RequestKeys();
  EXPECT_EQ(gets_.size(), 1u) << "compared once";
  EXPECT_TRUE(keys_->has_value());
}

TEST_F(KSDKCloudArchiveTest, ALocalCopyAsNewAsTheServersSkipsTheComparison) {
  // Equal write times are enough: 300 against 300 skips the download, so operations run at once on
  // the local document.
  engine::Prefs::SetString(kCacheKey, Document(300, "a", 2, "mine"));
  engine::LogCapture log;
  KSDKCloudArchive& archive = Start(300);
  EXPECT_TRUE(log.Contains("[KSDKCloudArchive] 解析存档到 CloudArchiveData 成功"));
  EXPECT_TRUE(log.Contains("[KSDKCloudArchive] 跳过存档比对 本地版本：300 > 服务器版本:300..."));
  EXPECT_EQ(archive.Status(), KSDKCloudArchive::Compared);
  EXPECT_EQ(RequestKeys(), (std::vector<ArchiveKeyInfo>{{"a", 2}}));
  std::optional<CloudArchiveGetDateResult> missing;
  archive.GetData("none", [&](const CloudArchiveGetDateResult& got) { missing = got; }, nullptr);
  EXPECT_EQ(missing, CloudArchiveGetDateResult("none", -1, "")) << "a missing key has version -1 here";
  EXPECT_TRUE(gets_.empty());
}

TEST_F(KSDKCloudArchiveTest, EveryFailedComparisonCompletesTheWaitingOperationsWithTheLocalDocument) {
  struct Case {
    const char* name;
    std::string body;
    std::int64_t status;
    bool transportFailure;
    std::string logLine;
  };
  // Each case breaks a different stage: the HTTP status, the outer answer, the archive string
  // inside a good answer, a refusal by the server, and the connection itself. The last one has no
  // log line to check because it arrives through the fail callback.
  const std::vector<Case> cases = {
      {"error status", "", 503, false, "[KSDKCloudArchive] 获取云存档失败 StatusCode=503 "},
      {"unreadable body", "<html>", 200, false, "[KSDKCloudArchive] 拉取云存档 解析数据失败！"},
      {"unreadable archive", ServerAnswer("{broken"), 200, false,
       "[KSDKCloudArchive] 拉取云存档 解析数据失败！"},
      {"refused", R"({"succeed":false,"code":7,"codeMsg":"token"})", 200, false,
       "[KSDKCloudArchive] 拉取云存档 失败 succeed=False"},
      {"transport", "", 0, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answered request of the previous round is still in the list and would break the check
    // for exactly one.
    gets_.clear();
    engine::Prefs::SetString(kCacheKey, Document(100, "mine", 3, "local"));
    engine::LogCapture log;
    Start(200);
    RequestKeys();
    if (c.transportFailure) {
      ASSERT_EQ(gets_.size(), 1u);
      gets_[0].fail("Couldn't connect to server");
    } else {
      AnswerGet(c.body, c.status);
      EXPECT_TRUE(log.Contains(c.logLine));
    }
    // A failure also ends the comparison, so later operations do not wait for a server that cannot
    // answer.
    EXPECT_EQ(archive_->Status(), KSDKCloudArchive::Compared);
    ASSERT_TRUE(keys_->has_value());
    EXPECT_EQ(**keys_, (std::vector<ArchiveKeyInfo>{{"mine", 3}}));
  }
}

TEST_F(KSDKCloudArchiveTest, AnUnreadableCacheStartsANewDocument) {
  engine::Prefs::SetString(kCacheKey, "not a document");
  engine::LogCapture log;
  KSDKCloudArchive& archive = Start(-1);
  EXPECT_TRUE(std::ranges::any_of(log.Lines(), [](const engine::CapturedLine& line) {
    // Only the beginning is compared, since the text after it depends on the parse error.
    return line.text.starts_with("[KSDKCloudArchive] 解析存档到 CloudArchiveData 失败，创建新档  error：");
  }));
  // The new document starts with write time -1, the same as the version given to Start, so there
  // is nothing newer to fetch.
  EXPECT_EQ(archive.ArchiveData().WriteTime, -1);
  EXPECT_TRUE(archive.ArchiveData().Items.empty());
}

TEST_F(KSDKCloudArchiveTest, WritesAreCachedAndUploadedWholeOnTheThirtySecondTimer) {
  KSDKCloudArchive& archive = Start(-1);
  ASSERT_EQ(archive.Status(), KSDKCloudArchive::Compared) << "a new document is as new as an empty server";
  // Two writes to one key before the timer runs: the upload must carry the second alone, as a
  // single item.
  archive.SetData("level", 5, "stage 12");
  archive.SetData("level", 6, "stage 13");
  // Read before any time passes, which shows that a write reaches the cache at once and does not
  // wait for the upload.
  const std::string cached = engine::Prefs::GetString(kCacheKey);
  EXPECT_NE(cached.find("stage 13"), std::string::npos);

  // 29 seconds is short of the 30-second timer, and 1.5 more brings the total to 30.5, enough for
  // one upload.
  Advance(29.0);
  EXPECT_TRUE(posts_.empty());
  Advance(1.5);
  ASSERT_EQ(posts_.size(), 1u);
  EXPECT_EQ(syncBegins_, 1);
  EXPECT_EQ(posts_[0].url, "https://minigame.zeltogames.com/api/game_user/sync_game_archive");
  const nlohmann::json body = nlohmann::json::parse(posts_[0].body);
  // The upload's version is the document's write time, the number that is compared at the next
  // start.
  EXPECT_EQ(body["version"], archive.ArchiveData().WriteTime);
  // The archive is sent as a string within the body, hence the second parse.
  const nlohmann::json sent = nlohmann::json::parse(body["archive"].get<std::string>());
  EXPECT_EQ(sent["Items"], nlohmann::json::parse(R"([{"key":"level","version":6,"content":"stage 13"}])"));

  posts_[0].success(HttpPostSuccessResult("{}", {}, 200));
  EXPECT_EQ(syncEnds_, 1);
  // Covers another full timer period. With no write since the upload, the timer must not post
  // again.
  Advance(31.0);
  EXPECT_EQ(posts_.size(), 1u) << "nothing changed since the upload";
}

TEST_F(KSDKCloudArchiveTest, AnUnreadableCacheIsKeptAsideBeforeItIsReplaced) {
  // A document cut off in the middle. Its text must survive in a file, because the new document
  // takes over its cache key.
  engine::Prefs::SetString(kCacheKey, "{\"WriteTime\": 5, \"Items\": [");
  Start(-1);
  // Counted by listing the folder, because the part of the file name after the prefix is not
  // fixed. Exactly one copy is expected.
  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
    kept += entry.path().filename().string().starts_with(std::string(kCacheKey) + ".corrupt-") ? 1 : 0;
  }
  EXPECT_EQ(kept, 1);
}

// The archive against a loopback server, through the SDK's HTTP client and the frame loop: the
// local copy is version 7, "LOCAL-7", and the server claims a newer one or misbehaves.
class KSDKCloudArchiveServerTest : public testing_support::EngineFixture {
 protected:
  // Planted in a header of each answer given by the route, so that the tests can search the log
  // for it.
  static constexpr const char* kCookieSecret = "sess-cookie-5521";
  // Later than the local copy, which is written 5000 before kServerNow, so the server comparison
  // takes place.
  static constexpr std::int64_t kNewer = kServerNow + 1000;

  void SetUp() override {
    EngineFixture::SetUp();
    // The answer is copied under the lock and called after it is released, so a handler that hangs
    // does not block Answer when the next case sets its own.
    server_.Routes().Get("/api/game_user/get_game_archive", [this](const httplib::Request&, httplib::Response& response) {
      response.set_header("Set-Cookie", std::string("sid=") + kCookieSecret);
      std::function<void(httplib::Response&)> answer;
      {
        std::lock_guard lock(mutex_);
        answer = answer_;
      }
      answer(response);
    });
    server_.Start();
  }

  void Answer(std::function<void(httplib::Response&)> answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }

  // Starts a client on the local copy and reads the one entry, through the server comparison.
  CloudArchiveGetDateResult ReadAgainst(const std::string& host) {
    // The host override lasts as long as this function, which covers both Initialize and the wait
    // for the result.
    const testing_support::ScopedEnv pointed("SNACKROLL_MINI_GAME_SERVER_HOST", host.c_str());
    engine::Prefs::SetString(kCacheKey, Document(kServerNow - 5000, "progress", 7, "LOCAL-7"));
    KSDKCloudArchive* archive = KSDKCloudArchive::CreateInstance(true);
    archive->Initialize(
        "u7", kServerNow, kNewer,
        [this](const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail) {
          // The limit of 1 ends the hanging case with a time-out, well before the server lets go
          // after three seconds.
          client_.Get(url, std::move(success), std::move(fail), {}, 1);
        },
        [this](const std::string& url, const std::string& body, XHttpClient::PostSuccess success,
               XHttpClient::Fail fail) { client_.Post(url, body, std::move(success), std::move(fail), {}, 1); },
        nullptr, nullptr);
    std::optional<CloudArchiveGetDateResult> read;
    archive->GetData("progress", [&](const CloudArchiveGetDateResult& got) { read = got; }, nullptr);
    // Runs frames until the callback has fired. It captures a local by reference, so the function
    // must not return while the request is still open.
    EXPECT_TRUE(AdvanceUntil([&] { return read.has_value(); }));
    // If nothing arrives, version -99 matches no expected entry, so the caller's comparison fails
    // instead of reading an empty optional.
    return read.value_or(CloudArchiveGetDateResult("", -99, ""));
  }

  static std::string ServerCopy(const nlohmann::json& document) { return ServerAnswer(document.dump()); }

  testing_support::LocalHttpServer server_;
  XHttpClient client_;
  std::mutex mutex_;
  std::function<void(httplib::Response&)> answer_;
};

TEST_F(KSDKCloudArchiveServerTest, ANewerServerCopyThatLacksItsFieldsOrMisbehavesNeverReplacesTheLocalOne) {
  testing_support::ClosingPort closing;
  // The handler takes its own copy of the body, because it runs later, when the server is asked.
  const auto json = [](std::string body) {
    return [body](httplib::Response& response) { response.set_content(body, "application/json"); };
  };
  struct Case {
    std::string name;
    std::function<void(httplib::Response&)> answer;
    std::string warning;  // a part of the one warning line
    bool closedConnection = false;
  };
  // Apart from the one without a write time, the well-formed documents claim to be newer, so the
  // write time alone must not be enough to replace the local copy. The expected warnings name the
  // missing field by its path, as in Items[0].key.
  const std::vector<Case> cases = {
      {"items missing", json(ServerCopy({{"WriteTime", kNewer}})), "Items is missing"},
      {"items null", json(ServerCopy({{"WriteTime", kNewer}, {"Items", nullptr}})), "Items is missing"},
      {"an empty item", json(ServerCopy({{"WriteTime", kNewer}, {"Items", {nlohmann::json::object()}}})),
       "Items[0].key is missing"},
      {"an item without content",
       json(ServerCopy({{"WriteTime", kNewer}, {"Items", {{{"key", "progress"}, {"version", 9}}}}})),
       "Items[0].content is missing"},
      {"no write time", json(ServerCopy({{"Items", nlohmann::json::array()}})), "WriteTime is missing"},
      {"archive flagged but empty", json(ServerAnswer("")), "not valid JSON"},
      {"malformed answer", json("{\"succeed\": tru"), "not valid JSON at byte"},
      {"server error", [](httplib::Response& response) { response.status = 500; }, "HTTP error 500"},
      {"huge body",
       [](httplib::Response& response) {
         // Ten bytes over the client's limit, so the body is refused for its size before its
         // content matters.
         response.set_content(std::string(engine::WebRequests::kMaxBodyBytes + 10, ' '), "application/json");
       },
       "larger than the limit"},
      {"slow", [this](httplib::Response&) { server_.Hang(std::chrono::seconds(3)); }, "timed out"},
      {"redirect loop",
       [this](httplib::Response& response) { response.set_redirect(server_.Url(KSDKCloudArchive::kGetArchivePath)); },
       "stopped after 10 redirects"},
      {"connection closed", nullptr, "获取云存档失败", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The closed-connection case has no handler. It goes to a different port, so the handler left
    // from the previous case is not called.
    if (c.answer) Answer(c.answer);
    engine::LogCapture log;
    const CloudArchiveGetDateResult read = ReadAgainst(c.closedConnection ? closing.Url("") : server_.Url(""));
    EXPECT_EQ(read, CloudArchiveGetDateResult("progress", 7, "LOCAL-7"));
    EXPECT_NE(engine::Prefs::GetString(kCacheKey).find("LOCAL-7"), std::string::npos) << "the cache is not rewritten";
    // Exactly one warning per failure: the fault is reported once and not again by another layer.
    ASSERT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(c.warning));
    // Looks for the cookie's value and for the header's name, so response headers must not appear
    // in the log in either form.
    EXPECT_EQ(log.Count(kCookieSecret), 0);
    EXPECT_EQ(log.Count("Set-Cookie"), 0);
  }
}

TEST_F(KSDKCloudArchiveServerTest, AWholeNewerServerCopyIsAdoptedAndTheLogShowsOnlyStatusAndSize) {
  const std::string body =
      ServerCopy({{"WriteTime", kNewer}, {"Items", {{{"key", "progress"}, {"version", 9}, {"content", "SERVER-9"}}}}});
  Answer([body](httplib::Response& response) { response.set_content(body, "application/json"); });
  engine::LogCapture log;
  EXPECT_EQ(ReadAgainst(server_.Url("")), CloudArchiveGetDateResult("progress", 9, "SERVER-9"));
  // The logged length is that of the whole answer, 200 and body.size(), not of the archive string
  // inside it. The content itself is not part of the line.
  EXPECT_TRUE(log.Contains("[KSDKCloudArchive] 拉取云存档 响应成功 StatusCode=200 长度=" + std::to_string(body.size())));
  EXPECT_EQ(log.Count(kCookieSecret), 0);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 0);
}

}  // namespace
