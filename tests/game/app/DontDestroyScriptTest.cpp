/*
 * Reloads a scene to show that an object carrying the component survives while a plain one is
 * destroyed.
 */
#include <gtest/gtest.h>

#include "app/DontDestroyScript.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class DontDestroyScriptTest : public testing_support::EngineFixture {};

TEST_F(DontDestroyScriptTest, CarrierOutlivesASceneReloadAndOthersDoNot) {
  LoadScene("Game");
  engine::Object* kept = engine::Object::Create("Kept");
  kept->AddComponent<DontDestroyScript>();
  // A Ref compares equal to null once its object is gone, which a raw pointer could not tell.
  engine::Ref<engine::Object> keptRef = kept;
  engine::Ref<engine::Object> plain = engine::Object::Create("Plain");
  engine::SceneManager::LoadScene("Game");
  AdvanceFrames(1);
  EXPECT_EQ(keptRef, kept);
  EXPECT_EQ(plain, nullptr);
}

}  // namespace
}  // namespace game
