/*
 * Checks the start-up loop of ZeltoManager: initialise the SDK, log in, try again after three
 * seconds on failure, and load the Game scene once a login succeeds. The manager is a component in
 * the Start scene, so loading that scene sets the loop going. The fake channel fails as many
 * logins as it is told to and counts the calls, while Advance moves the time forward.
 */
#include "sdk/facade/ZeltoManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "FakeChannelSdk.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/SceneManager.h"
#include "sdk/facade/ZeltoSdk.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

using testing_support::FakeChannelSdk;

class ZeltoManagerTest : public testing_support::EngineFixture {
 protected:
  // The SDK instance and IsLogin are static and outlive a test, so both are reset before a scene
  // can start the manager.
  void SetUp() override {
    EngineFixture::SetUp();
    game::ZeltoSdk::SetInstanceNull();
    game::ZeltoManager::IsLogin = false;
    WriteScenes();
    UseAssets(assets_.Path());
  }
  void TearDown() override {
    game::ZeltoSdk::SetInstanceNull();
    EngineFixture::TearDown();
  }

  void WriteScenes() {
    std::filesystem::create_directories(assets_ / "scenes");
    std::ofstream(assets_ / "scenes" / "scenes.json") << R"([{"name": "Start", "index": 0}, {"name": "Game", "index": 1}])";
    std::ofstream(assets_ / "scenes" / "Start.json")
        << R"({"objects": [{"name": "Zelto", "components": [{"type": "ZeltoManager"}]}]})";
    std::ofstream(assets_ / "scenes" / "Game.json") << R"({"objects": []})";
  }

  testing_support::ScopedFakeChannel channel_;
  testing_support::TempDir assets_;
};

TEST_F(ZeltoManagerTest, RetriesEveryThreeSecondsAndLoadsGameOnlyAfterLogin) {
  // Must be set before the scene loads, because the first login already happens during LoadScene.
  FakeChannelSdk::record.loginFailuresLeft = 2;
  engine::LogCapture log;
  LoadScene("Start");
  EXPECT_TRUE(log.Contains("[ZeltoSdk] Channel:Ost"));
  EXPECT_EQ(log.Count("zeltosdk初始化成功"), 1);
  EXPECT_EQ(log.Count("登录失败，尝试重新登录"), 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);

  // 2.9 seconds is just short of the delay; the next step brings the total to 3.1 and triggers the
  // second attempt.
  Advance(2.9);
  EXPECT_EQ(FakeChannelSdk::record.loginCalls, 1);
  Advance(0.2);
  EXPECT_EQ(FakeChannelSdk::record.initCalls, 2) << "a failed login repeats the initialisation";
  EXPECT_EQ(FakeChannelSdk::record.loginCalls, 2);
  EXPECT_FALSE(game::ZeltoManager::IsLogin);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);

  // Both planned failures are used up by now, so the third attempt succeeds and build index 1,
  // Game, becomes active.
  Advance(3.0);
  EXPECT_EQ(FakeChannelSdk::record.loginCalls, 3);
  EXPECT_EQ(log.Count("登录成功"), 1);
  EXPECT_TRUE(game::ZeltoManager::IsLogin);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  Advance(6.0);
  EXPECT_EQ(FakeChannelSdk::record.loginCalls, 3) << "nothing more after a login";
}

}  // namespace
