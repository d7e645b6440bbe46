#include <gtest/gtest.h>

#include "app/BackManager.h"
#include "app/MainManager.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class BootSceneTest : public testing_support::EngineFixture {};

// The shipped start-up scene binds the channel, logs in, and only then goes on to "Game".
TEST_F(BootSceneTest, StartUpSceneLogsInThenLoadsGame) {
  engine::DataFolder::Set(DataDir());
  engine::LogCapture log;
  MainManager::CreateSelf();
  LoadScene("Boot");
  Advance(0.5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
  EXPECT_NE(engine::FindObjectOfType<BackManager>(), nullptr);
  EXPECT_TRUE(log.Contains("[ZeltoSdk] Channel:Ost"));
  EXPECT_TRUE(log.Contains("zeltosdk初始化成功"));
  EXPECT_TRUE(log.Contains("登录成功"));
}

}  // namespace
}  // namespace game
