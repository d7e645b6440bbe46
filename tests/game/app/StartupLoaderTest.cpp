/*
 * Loads the Boot scene and checks that it leads on to Game, with that scene's BackManager present.
 */
#include <gtest/gtest.h>

#include "app/BackManager.h"
#include "app/MainManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class StartupLoaderTest : public testing_support::EngineFixture {};

TEST_F(StartupLoaderTest, StartUpSceneGoesOnToGame) {
  MainManager::CreateSelf();
  LoadScene("Boot");
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
  EXPECT_NE(engine::FindObjectOfType<BackManager>(), nullptr);
}

}  // namespace
}  // namespace game
