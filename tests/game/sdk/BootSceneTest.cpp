/*
 * Boots the real start-up scene and checks that it reaches "Game" with a bound channel, with both
 * cloud archives uploading to a loopback server, and with a damaged channel configuration.
 * BootToGame is the shared path: it creates MainManager, loads "Boot" and advances the frame loop
 * until the scene change is due. Anything the start-up reads or logs has to be prepared first, so
 * environment overrides, assets and log captures are set up before that call. The archive test
 * then drives frames until both upload callbacks have fired and compares them with what the server
 * recorded.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "app/BackManager.h"
#include "app/MainManager.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/AssetText.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/archive/KSDKCloudArchive.h"
#include "sdk/archive/QuillCloudArchive.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/facade/ZeltoSdk.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ScopedEnv.h"
#include "support/TestAssets.h"

namespace game {
namespace {

class BootSceneTest : public testing_support::EngineFixture {
 protected:
  // The half second of frames gives the start-up time to log in and change scene. A failed ASSERT
  // in here returns from this helper only, so the calling test goes on and its own checks run as
  // well.
  void BootToGame() {
    MainManager::CreateSelf();
    LoadScene("Boot");
    Advance(0.5);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
  }
};

// The shipped start-up scene binds the channel, logs in, and only then goes on to "Game".
TEST_F(BootSceneTest, StartUpSceneLogsInThenLoadsGame) {
  // The capture is created before the boot, because the lines checked below are logged while the
  // boot is running.
  engine::LogCapture log;
  BootToGame();
  EXPECT_NE(engine::FindObjectOfType<BackManager>(), nullptr);
  EXPECT_TRUE(log.Contains("[ZeltoSdk] Channel:Ost"));
  EXPECT_TRUE(log.Contains("zeltosdk初始化成功"));
  EXPECT_TRUE(log.Contains("登录成功"));
}

// A loopback server standing in for both archive servers, recording what reaches it.
class ArchiveServer {
 public:
  struct Arrival {
    std::string path;
    nlohmann::json body;
  };

  // Each handler records the request before it answers, so an upload whose reply has reached the
  // client is already in the list. The routes are registered before Start, so the first request
  // finds them in place.
  ArchiveServer() {
    // The pattern takes any path below /quill_archive/, so different calls of that client get the
    // same "ok" answer and are told apart later by their recorded path.
    server_.Routes().Post(R"(/quill_archive/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      Record(request);
      response.set_content(R"({"ret":"ok"})", "application/json");
    });
    server_.Routes().Get(KSDKCloudArchive::kGetArchivePath, [this](const httplib::Request& request,
                                                                   httplib::Response& response) {
      Record(request);
      // The reply is a success that reports no stored archive, so the client has no earlier data
      // from the server to work with.
      response.set_content(R"({"succeed":true,"code":0,"codeMsg":"","data":{"archive":"","hasArchive":false}})",
                           "application/json");
    });
    server_.Routes().Post(KSDKCloudArchive::kSyncArchivePath, [this](const httplib::Request& request,
                                                                     httplib::Response& response) {
      Record(request);
      response.set_content("{}", "application/json");
    });
    server_.Start();
  }

  std::string Url() const { return server_.Url(""); }
  // Returns copies of the arrivals whose path contains the given part, in order of arrival.
  // Copying under the lock lets a test inspect the result while the server goes on recording.
  std::vector<Arrival> Arrivals(const std::string& pathPart) {
    std::lock_guard lock(mutex_);
    std::vector<Arrival> found;
    for (const Arrival& arrival : arrivals_) {
      if (arrival.path.find(pathPart) != std::string::npos) found.push_back(arrival);
    }
    return found;
  }

 private:
  void Record(const httplib::Request& request) {
    std::lock_guard lock(mutex_);
    // A GET arrives without a body, and parsing an empty string as JSON would throw, so it is
    // stored as a null value instead.
    arrivals_.push_back({request.path, request.body.empty() ? nlohmann::json() : nlohmann::json::parse(request.body)});
  }

  testing_support::LocalHttpServer server_;
  // Guards arrivals_, which is written by the server's handlers and read by the test thread.
  std::mutex mutex_;
  std::vector<Arrival> arrivals_;
};

// Only the frame loop moves the requests here: the game boots for real, both archive clients
// reach the server through the bound channel's HTTP, and each upload finishes once.
TEST_F(BootSceneTest, ArchivesPointedAtALoopbackServerFinishTheirUploadsInTheRunningGame) {
  ArchiveServer server;
  // Both overrides are in place before the boot, and they are declared after the server, so they
  // are undone before it is destroyed.
  const testing_support::ScopedEnv app("SNACKROLL_APP_SERVER_HOST", server.Url().c_str());
  const testing_support::ScopedEnv mini("SNACKROLL_MINI_GAME_SERVER_HOST", server.Url().c_str());
  BootToGame();

  QuillCloudArchive::AUTO_SYNC_TIME = QuillCloudArchive::kFirstSyncTime;
  int quillUploads = 0;
  QuillCloudArchive* publisher = QuillCloudArchive::CreateInstance();
  publisher->Initialize(42, "tok-boot-31", nullptr, [&] { ++quillUploads; });
  publisher->SetArchiveData("progress", 3, "LEVEL-3");

  int miniUploads = 0;
  KSDKCloudArchive* mini_game = KSDKCloudArchive::CreateInstance(true);
  mini_game->Initialize(
      "u1", 1'700'000'000'000, 100,
      [](const std::string& url, XHttpClient::GetSuccess success, XHttpClient::Fail fail) {
        ZeltoSdk::Instance().HttpGet(url, std::move(success), std::move(fail), {}, 5);
      },
      [](const std::string& url, const std::string& body, XHttpClient::PostSuccess success, XHttpClient::Fail fail) {
        ZeltoSdk::Instance().HttpPost(url, body, std::move(success), std::move(fail), {}, 5);
      },
      nullptr, [&] { ++miniUploads; });
  mini_game->SetData("progress", 3, "LEVEL-3");

  // Both counters must be exactly 1 at the same moment, so an upload that reports twice in one
  // step leaves the wait to run out and fail.
  ASSERT_TRUE(AdvanceUntil([&] { return quillUploads == 1 && miniUploads == 1; }, std::chrono::seconds(20)));
  const auto saves = server.Arrivals("save_64k_work");
  // The short content fits in a single request, which is therefore also the one marked "end".
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].body["data"]["content"], "LEVEL-3");
  EXPECT_EQ(saves[0].body["data"]["work"], "end");
  EXPECT_TRUE(publisher->Modifies.empty());
  const auto syncs = server.Arrivals(KSDKCloudArchive::kSyncArchivePath);
  ASSERT_EQ(syncs.size(), 1u);
  // The archive field is itself a string, so the test looks for the saved value inside that text
  // instead of walking it as JSON.
  EXPECT_NE(syncs[0].body["archive"].get<std::string>().find("LEVEL-3"), std::string::npos);

  // Finished jobs leave nothing to send again: no upload piles up on the 20 and 30 second timers.
  Advance(65.0);
  // The predicate never holds, so this simply keeps frames running for 100 milliseconds of
  // waiting. The 65 seconds above let a 20 second timer come due three times and a 30 second one
  // twice, and a request started then still needs time to reach the server.
  AdvanceUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(server.Arrivals("save_64k_work").size(), 1u);
  EXPECT_EQ(quillUploads, 1);
  EXPECT_EQ(server.Arrivals(KSDKCloudArchive::kSyncArchivePath).size(), 1u);
}

// A damaged channel configuration is reported for what it is, and the player still gets to play.
struct DamagedConfiguration {
  const char* name;
  const char* text;
  const char* problem;

  // Makes the test framework print the case by its name, rather than falling back to a dump of the
  // struct's bytes.
  friend void PrintTo(const DamagedConfiguration& damaged, std::ostream* out) { *out << damaged.name; }
};

// WithParamInterface adds the parameter to a fixture that already has its own base class, so
// BootToGame stays available here.
class DamagedConfigurationBootTest : public BootSceneTest, public testing::WithParamInterface<DamagedConfiguration> {};

TEST_P(DamagedConfigurationBootTest, SaysWhatIsWrongAndStillReachesTheGameUnbound) {
  const testing_support::TestAssets assets;
  // The damaged text takes the place of the configuration under its resource name, and has to be
  // written before the boot reads it.
  assets.Write(std::string(AppConfigAsset::kResourceName) + ".json", GetParam().text);
  engine::LogCapture log;
  BootToGame();
  EXPECT_TRUE(log.Contains(std::string("[ZeltoSdk] the channel configuration asset Config/ZeltoSdk_AppConfig ") +
                           GetParam().problem));
  EXPECT_TRUE(log.Contains("[ZeltoManager] no channel SDK is bound; the game starts without its channel"));
  // A damaged asset must not be reported as an absent one, since the two need different repairs.
  EXPECT_EQ(log.Count("is missing"), 0);
  EXPECT_EQ(log.Count("[AppConfigAsset] the asset"), 1) << "the start-up reads the asset often; the fault is said once";
  EXPECT_EQ(log.Count("secret-in-asset"), 0) << "a value of the asset is never quoted";
  EXPECT_EQ(ZeltoSdk::Instance().Sdk(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<BackManager>(), nullptr);
}

// The truncated text is 65 bytes long and stops inside a string, so the parser reports byte 66,
// one past the end. The second text is valid JSON with a number in VERSION, so only the start of
// that message is fixed here. The last argument turns each name into the test's suffix, which must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedConfigurationBootTest,
    testing::Values(DamagedConfiguration{"Truncated", R"({"CHANNEL": "Ost", "BYTE_DANCE_GE_ACCESS_TOKEN": "secret-in-asset)",
                                         "cannot be read: invalid JSON at byte 66"},
                    DamagedConfiguration{"WronglyTyped",
                                         R"({"CHANNEL": "Ost", "VERSION": 100, "BILIBILI_GE_ACCESS_TOKEN": "secret-in-asset"})",
                                         "cannot be read: VERSION: "}),
    [](const testing::TestParamInfo<DamagedConfiguration>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
