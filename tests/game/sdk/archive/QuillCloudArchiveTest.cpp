/*
 * Drives the archive client against an HTTP server on the loopback interface and checks both what
 * it sends and how it treats the answers. The fixture starts the server, writes its address into
 * the app config and only then creates the client; most cases then log in and set an answer before
 * the first request. Written entries collect in Modifies, and an upload sends them one request at
 * a time as a job. A job that covers every change empties Modifies and calls the end callback,
 * while a failed or outdated one leaves the entries for a later sync. Recorded requests and the
 * answer function are shared with the server's handler under a mutex.
 */
#include "sdk/archive/QuillCloudArchive.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/WebRequest.h"
#include "sdk/base/ToastGUI.h"
#include "sdk/config/AppConfigAsset.h"
#include "support/ClosingPort.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/TestAssets.h"

namespace {

using game::ArchiveKeyInfo;
using game::CloudArchiveGetDateResult;
using game::CloudArchiveGetKeysResult;
using game::QuillCloudArchive;
using testing_support::PumpUntil;

// The text is distinctive so that a search of the captured log can show whether the token was
// written there.
constexpr const char* kToken = "tok-5f1c";

struct Request {
  std::string path;
  nlohmann::json body;
};

// The empty check is needed because all_of is true for an empty range. Taking unsigned char keeps
// isdigit within its allowed range for bytes above 127.
bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Unix milliseconds, "_", and a number from 1 to 49999.
bool IsWorkId(std::string_view id) {
  const auto split = id.find('_');
  // Current Unix milliseconds have 13 digits, so the underscore must sit at index 13, as in
  // "1700000000000_42". A missing underscore gives npos and fails the same test.
  if (split != 13 || !AllDigits(id.substr(0, split))) return false;
  const std::string_view number = id.substr(split + 1);
  // The digit and length checks run first, so stoi sees at most five digits and can neither throw
  // nor overflow.
  return AllDigits(number) && number.size() <= 5 && std::stoi(std::string(number)) >= 1 &&
         std::stoi(std::string(number)) < 50000;
}

// A loopback publisher server: records every request and answers through answer_, which the
// test sets before the first request.
class QuillCloudArchiveTest : public testing_support::EngineFixture {
 protected:
  using Answer = std::function<void(const Request&, httplib::Response&)>;

  void SetUp() override {
    EngineFixture::SetUp();
    // AUTO_SYNC_TIME is static and is raised to 20 by an upload, so each test has to put the first
    // interval back.
    QuillCloudArchive::AUTO_SYNC_TIME = QuillCloudArchive::kFirstSyncTime;
    server_.Routes().Post(R"(/quill_archive/.*)", [this](const httplib::Request& http, httplib::Response& response) {
      // The handler runs on a server thread. Recording the request before answering means that a
      // test which has seen the answer also finds the request in the list.
      std::lock_guard lock(mutex_);
      requests_.push_back({http.path, nlohmann::json::parse(http.body)});
      // The answer function runs with mutex_ held, so it must not call Requests() or lock the
      // mutex itself.
      answer_(requests_.back(), response);
    });
    server_.Start();
    assets_.emplace();
    // The config needs the address of the running server, so it is written after Start.
    assets_->Write(std::string(game::AppConfigAsset::kResourceName) + ".json",
                   nlohmann::json{{"APP_SERVER_HOST", server_.Url("")}}.dump());
    archive_ = QuillCloudArchive::CreateInstance();
  }

  void TearDown() override {
    assets_.reset();
    EngineFixture::TearDown();
  }

  void Login() {
    archive_->Initialize(42, kToken, [this] { ++syncBegins_; }, [this] { ++syncEnds_; });
  }

  void AnswerAll(std::string body, int status = 200) {
    // The body and status are captured by value because the function is called later, after
    // AnswerAll has returned.
    answer_ = [body, status](const Request&, httplib::Response& response) {
      response.status = status;
      response.set_content(body, "application/json");
    };
  }

  // Returns a copy, so callers can inspect it without holding the lock while the server goes on
  // recording.
  std::vector<Request> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  bool WaitForRequests(std::size_t count) {
    return PumpUntil([&] { return Requests().size() >= count; });
  }

  testing_support::LocalHttpServer server_;
  std::optional<testing_support::TestAssets> assets_;
  std::mutex mutex_;
  std::vector<Request> requests_;
  Answer answer_;
  QuillCloudArchive* archive_ = nullptr;
  int syncBegins_ = 0;
  int syncEnds_ = 0;
};

TEST_F(QuillCloudArchiveTest, AnEmptyKeyObjectReadsAsAnEmptyList) {
  Login();
  AnswerAll(R"({"ret":"ok","data":{"keys":{},"count":0}})");
  std::optional<std::vector<ArchiveKeyInfo>> keys;
  archive_->GetArchiveKeys([&](const CloudArchiveGetKeysResult& got) { keys = got.KeyVersion; },
                           [](const std::string& err) { ADD_FAILURE() << err; });
  ASSERT_TRUE(PumpUntil([&] { return keys.has_value(); }));
  EXPECT_TRUE(keys->empty());
  const Request sent = Requests().at(0);
  // The double slash is expected: the fixed prefix ends in a slash and the API path begins with
  // one.
  EXPECT_EQ(sent.path, "/quill_archive//user/archive/req_allkey");
  EXPECT_EQ(sent.body, nlohmann::json::parse(R"({"user_id":42,"user_token":"tok-5f1c","data":{}})"));
}

TEST_F(QuillCloudArchiveTest, ReadsReachSuccessOrFailWithTheServersText) {
  struct Case {
    const char* name;
    std::string body;
    int status;
    std::optional<CloudArchiveGetDateResult> entry;
    std::string failure;
  };
  // For "never stored" the server sends back an empty key, yet the result must carry the requested
  // "slot". A status of 202 is a failure even though it is in the success range, and a refusal
  // passes the whole body on as its text.
  const std::vector<Case> cases = {
      {"stored entry", R"({"ret":"ok","data":{"version":3,"key":"slot","content":"abc"}})", 200,
       CloudArchiveGetDateResult("slot", 3, "abc"), ""},
      {"never stored", R"({"ret":"ok","data":{"version":0,"key":"","content":""}})", 200,
       CloudArchiveGetDateResult("slot", 0, ""), ""},
      {"refused", R"({"ret":"bad_token"})", 200, std::nullopt, R"({"ret":"bad_token"})"},
      {"other success status", "{}", 202, std::nullopt, "httpStatusError:202"},
      {"server error", "oops", 500, std::nullopt, "ajaxError HTTP error 500"},
  };
  Login();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The server thread reads answer_ under this mutex, so replacing it between cases takes the
      // same lock.
      std::lock_guard lock(mutex_);
      AnswerAll(c.body, c.status);
    }
    std::optional<CloudArchiveGetDateResult> entry;
    std::optional<std::string> failure;
    archive_->GetArchiveData(
        "slot", [&](const CloudArchiveGetDateResult& got) { entry = got; },
        [&](const std::string& err) { failure = err; });
    ASSERT_TRUE(PumpUntil([&] { return entry || failure; }));
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(failure.value_or(""), c.failure);
    EXPECT_EQ(Requests().back().body["data"], nlohmann::json::parse(R"({"key":"slot"})"));
  }
}

TEST_F(QuillCloudArchiveTest, BeforeLoginNothingIsSentOrKept) {
  std::optional<std::string> text;
  archive_->Api("/user/archive/req_allkey", nlohmann::json::object(),
                [&](bool ok, const std::string& got) { text = ok ? "ok?" : got; });
  // Checked without pumping: the refusal arrives before Api returns.
  EXPECT_EQ(text, "userUnLogin");
  EXPECT_EQ(game::ToastGUI::Instance().TxtContent, "unlogin,retry after login");
  EXPECT_EQ(game::ToastGUI::Instance().Duration, 1.5f) << "shown through the facade";
  archive_->SetArchiveData("slot", 1, "x");
  archive_->UploadSyncArchive();
  EXPECT_TRUE(archive_->Modifies.empty());
  EXPECT_TRUE(Requests().empty());
}

TEST_F(QuillCloudArchiveTest, TwoWritesOfOneKeySendOneEntryWithTheLaterValue) {
  Login();
  AnswerAll(R"({"ret":"ok"})");
  archive_->SetArchiveData("slot", 1, "first");
  archive_->SetArchiveData("slot", 2, "second");
  archive_->UploadSyncArchive();
  // The begin callback runs inside UploadSyncArchive, while the end callback has to be waited for.
  EXPECT_EQ(syncBegins_, 1);
  ASSERT_TRUE(PumpUntil([&] { return syncEnds_ == 1; }));
  ASSERT_EQ(Requests().size(), 1u);
  const Request sent = Requests()[0];
  EXPECT_EQ(sent.path, "/quill_archive//user/archive/save_64k_work");
  const nlohmann::json& data = sent.body["data"];
  EXPECT_EQ(data["key"], "slot");
  EXPECT_EQ(data["version"], 2);
  EXPECT_EQ(data["content"], "second");
  // A job marks its last entry "end"; with only one entry, that entry is already the last.
  EXPECT_EQ(data["work"], "end");
  EXPECT_TRUE(IsWorkId(data["work_id"].get<std::string>())) << data["work_id"];
  EXPECT_TRUE(archive_->Modifies.empty());
}

TEST_F(QuillCloudArchiveTest, AWriteDuringAnUploadStaysModifiedAndGoesOutNextTime) {
  Login();
  AnswerAll(R"({"ret":"ok"})");
  archive_->SetArchiveData("a", 1, "one");
  archive_->UploadSyncArchive();
  // This write lands after the job was started with "a" alone, so the answer for "a" no longer
  // accounts for every change.
  archive_->SetArchiveData("b", 1, "two");
  ASSERT_TRUE(WaitForRequests(1));
  PumpUntil([] { return false; }, std::chrono::milliseconds(200));  // lets the answer arrive
  EXPECT_EQ(syncEnds_, 0) << "the job no longer covers every change";
  EXPECT_EQ(archive_->Modifies.size(), 2u);

  archive_->UploadSyncArchive();
  ASSERT_TRUE(PumpUntil([&] { return syncEnds_ == 1; }));
  const std::vector<Request> sent = Requests();
  // One request came from the first job and two from the second, which sends "a" again because it
  // was never cleared. Entries before the last carry "do", and both share one work id.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].body["data"]["key"], "a");
  EXPECT_EQ(sent[1].body["data"]["work"], "do");
  EXPECT_EQ(sent[2].body["data"]["key"], "b");
  EXPECT_EQ(sent[2].body["data"]["work"], "end");
  EXPECT_EQ(sent[1].body["data"]["work_id"], sent[2].body["data"]["work_id"]);
  EXPECT_TRUE(archive_->Modifies.empty());
}

TEST_F(QuillCloudArchiveTest, AFailedEntryStopsTheJobAndTheRetryComesAboutThreeSecondsLater) {
  Login();
  answer_ = [](const Request& request, httplib::Response& response) {
    // Only "a" is refused, and it goes out first. Since "b" would be accepted, its absence shows
    // that the job stopped.
    const bool refuse = request.body["data"]["key"] == "a";
    response.set_content(refuse ? R"({"ret":"busy"})" : R"({"ret":"ok"})", "application/json");
  };
  archive_->SetArchiveData("a", 1, "one");
  archive_->SetArchiveData("b", 1, "two");
  archive_->UploadSyncArchive();
  EXPECT_EQ(QuillCloudArchive::AUTO_SYNC_TIME, 20.0f);
  // A failure moves the timer forward to 17 of 20 seconds, which leaves about three until the
  // retry. Advancing 2.9 gives roughly 19.9 and sends nothing; another 0.2 passes 20.
  ASSERT_TRUE(PumpUntil([&] { return archive_->CurrentSyncTime >= 17.0f; }));
  EXPECT_EQ(Requests().size(), 1u) << "the rest of the queue is not sent";
  EXPECT_EQ(archive_->Modifies.size(), 2u);

  Advance(2.9);
  EXPECT_EQ(Requests().size(), 1u);
  Advance(0.2);
  EXPECT_TRUE(WaitForRequests(2)) << "retried once the sync time passed";
}

TEST_F(QuillCloudArchiveTest, TheFirstTimedSyncComesAfterFiveSecondsAndLaterOnesAfterTwenty) {
  Login();
  AnswerAll(R"({"ret":"ok"})");
  archive_->SetArchiveData("a", 1, "one");
  // The steps fall on either side of each limit: 4.9 then 5.1 seconds for the first sync, 19.8
  // then 20.1 for the next.
  Advance(4.9);
  EXPECT_TRUE(Requests().empty());
  Advance(0.2);
  ASSERT_TRUE(PumpUntil([&] { return syncEnds_ == 1; }));
  archive_->SetArchiveData("a", 2, "two");
  Advance(19.8);
  EXPECT_EQ(Requests().size(), 1u);
  Advance(0.3);
  EXPECT_TRUE(WaitForRequests(2));
}

TEST_F(QuillCloudArchiveTest, AFailedUploadKeepsTheProgressAndSaysWhyInOneLineWithoutTheToken) {
  testing_support::ClosingPort closing;
  Login();
  struct Case {
    std::string name;
    Answer answer;
    std::string reason;
    bool closedConnection = false;
  };
  const std::vector<Case> cases = {
      {"server error", [](const Request&, httplib::Response& response) { response.status = 500; }, "HTTP error 500"},
      {"huge body",
       [](const Request&, httplib::Response& response) {
         // Ten bytes over the limit are enough to have the body refused.
         response.set_content(std::string(engine::WebRequests::kMaxBodyBytes + 10, 'x'), "text/plain");
       },
       "larger than the limit"},
      {"malformed answer",
       [](const Request&, httplib::Response& response) { response.set_content("{\"ret\": o", "application/json"); },
       "the answer is not ok"},
      {"redirect loop",
       [this](const Request& request, httplib::Response& response) {
         // Status 307 keeps the method and body, so each hop posts to this same route again until
         // the redirect limit ends it.
         response.set_redirect(server_.Url(request.path), 307);
       },
       "stopped after 10 redirects"},
      {"connection closed", nullptr, "ajaxError", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer_ = c.answer;
    // This case comes last because the new address is not put back. It has no answer function, as
    // its request goes to the closing port instead, which relies on the client using the rewritten
    // config after login.
    if (c.closedConnection) {
      assets_->Write(std::string(game::AppConfigAsset::kResourceName) + ".json",
                     nlohmann::json{{"APP_SERVER_HOST", closing.Url("")}}.dump());
    }
    engine::LogCapture log;
    archive_->SetArchiveData("progress", 7, "LOCAL-7");
    archive_->UploadSyncArchive();
    // A failed upload does not call the end callback, so the warning is the signal to wait for.
    // The capture is new on each pass, which is why exactly one is expected.
    ASSERT_TRUE(PumpUntil([&] { return log.CountAt(engine::LogLevel::Warning) > 0; }));
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("[QuillCloudArchive] /user/archive/save_64k_work failed: "));
    EXPECT_TRUE(log.Contains(c.reason));
    EXPECT_EQ(log.Count(kToken), 0);
    EXPECT_EQ(syncEnds_, 0);
    ASSERT_TRUE(archive_->Modifies.contains("progress")) << "the entry goes out again with the next sync";
    EXPECT_EQ(archive_->Modifies.at("progress").content, "LOCAL-7");
  }
}

}  // namespace
