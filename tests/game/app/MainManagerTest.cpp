/*
 * Checks the persistent manager through start, scene reload, pause and quit. The fixture boots the
 * engine and creates the manager before a scene is loaded, and Restart repeats that within a test.
 * Profile values live in a cache in front of the stored preferences, so the tests drop the cache
 * whenever they need to see what was really saved. The quit tests also supply a query that tells
 * the manager whether a run is in progress.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ads/CommonNativeManager.h"
#include "app/MainManager.h"
#include "app/SceneNavigator.h"
#include "engine/core/SteppingClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// Boots as the program does: the persistent tree first, then the scenes.
class MainManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    UserData::ForgetCachedValues();
    MainManager::CreateSelf();
  }
  void TearDown() override {
    // The query is static and would otherwise carry over into the next test.
    MainManager::SetRunStatusQuery(nullptr);
    UserData::ForgetCachedValues();
    EngineFixture::TearDown();
  }
  // Stands in for closing and reopening the program: the engine is shut down and booted with a
  // fresh clock, then the manager is created again. Stored preferences are not cleared here.
  void Restart() {
    engine::Application::Shutdown();
    engine::Application::Boot(std::make_unique<engine::SteppingClock>(kFrameSeconds), false);
    MainManager::CreateSelf();
  }
  void ReloadGame() {
    SceneNavigator::Instance()->LoadScene("Game");
    AdvanceFrames(1);
  }
  static std::vector<std::string> ChildNames(const engine::Object& object) {
    std::vector<std::string> names;
    for (const auto& child : object.GetTransform().Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(MainManagerTest, BuildsThePersistentTreeOnceAndKeepsItAcrossReloads) {
  // Starting from 30 proves that the 60 seen after the restart was set during start-up.
  engine::Time::SetTargetFrameRate(30);
  Restart();
  EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(engine::Screen::MultiTouchEnabled());

  LoadScene("Game");
  MainManager* manager = MainManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The Ref would turn null if a reload destroyed the manager, even if a new one took its place.
  engine::Ref<MainManager> kept = manager;
  EXPECT_EQ(manager->GetObject().Name(), "MainManager");
  EXPECT_EQ(ChildNames(manager->GetObject()), (std::vector<std::string>{"SceneNavigator", "AudioManager", "NativeManager"}));
  EXPECT_EQ(&SceneNavigator::Instance()->GetObject(), &manager->GetTransform().Find("SceneNavigator")->GetObject());
  EXPECT_EQ(&CommonNativeManager::Instance()->GetObject(), &manager->GetTransform().Find("NativeManager")->GetObject());
  EXPECT_EQ(manager->PlayerModelIdx, 0);
  EXPECT_EQ(manager->PlayerSpeedPatternIdx, 1);
  EXPECT_EQ(manager->DebugLevelIndex, -1);
  EXPECT_FALSE(manager->prestart);

  std::vector<int> loaded;
  SceneNavigator::Instance()->OnLoadedScene.Add([&](int index) { loaded.push_back(index); });
  ReloadGame();
  ReloadGame();
  EXPECT_EQ(kept, manager) << "the manager survives reloads";
  EXPECT_EQ(engine::FindObjectsOfType<MainManager>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<SceneNavigator>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<CommonNativeManager>().size(), 1u);
  EXPECT_EQ(ChildNames(manager->GetObject()).size(), 3u);
  // One event per reload, each carrying build index 1 of the Game scene.
  EXPECT_EQ(loaded, (std::vector<int>{1, 1}));
}

TEST_F(MainManagerTest, StartingSkinIsUnlockedAfterEveryStart) {
  UserData::ResetProfile();
  // Locking skin 0 first shows that start-up unlocks it again rather than relying on the default
  // profile.
  UserData::SetSkinUnlocked(0, false);
  Restart();
  EXPECT_TRUE(UserData::IsSkinUnlocked(0));

  // With the preferences emptied, the 1 read back must have been written by the restart itself.
  engine::Prefs::DeleteAll();
  Restart();
  EXPECT_EQ(engine::Prefs::GetInt("KEY_CHARA_SKIN_0_UNLOCKED"), 1);
}

// The count of 7 sits in the cache until something saves it. After the cache is dropped, PlayCount
// reads the stored value: 7 if the pause saved it, 0 if nothing did. The case without any pause
// call shows that setting the value alone does not store it.
TEST_F(MainManagerTest, PausingSavesTheCachedProfileAndResumingDoesNot) {
  struct Case {
    std::optional<bool> pause;
    int playCountAfterRestart;
  };
  for (const Case& c : std::vector<Case>{{true, 7}, {false, 0}, {std::nullopt, 0}}) {
    // Both the store and the cache are emptied, or a 7 saved by the first case would show up in
    // the later ones.
    engine::Prefs::DeleteAll();
    UserData::ForgetCachedValues();
    UserData::SetPlayCount(7);
    if (c.pause) engine::Application::Pause(*c.pause);
    UserData::ForgetCachedValues();
    EXPECT_EQ(UserData::PlayCount(), c.playCountAfterRestart) << (c.pause ? (*c.pause ? "paused" : "resumed") : "neither");
  }
}

// A key is taken back only when a run is being played and a key was picked up in it, so 2 becomes
// 1 in that case alone. A key from a finished run stays, as does the count when the query reports
// no run.
TEST_F(MainManagerTest, QuittingTakesBackOnlyTheKeyOfARunBeingPlayed) {
  struct Case {
    const char* what;
    std::optional<RunStatus> run;
    int keysAfterQuit;
  };
  const std::vector<Case> cases = {
      {"no run controller", std::nullopt, 2},
      {"playing with a key", RunStatus{true, true}, 1},
      {"playing without a key", RunStatus{true, false}, 2},
      {"title or result screen after a key", RunStatus{false, true}, 2},
  };
  for (const Case& c : cases) {
    // The previous case ended with a quit, so each one needs a newly booted application.
    Restart();
    UserData::SetKeyCount(2);
    UserData::SetPlayCount(3);
    MainManager::SetRunStatusQuery([run = c.run] { return run; });
    engine::Application::Quit();
    // Quit is a request; the frame that follows lets it take effect before HasQuit is checked.
    AdvanceFrames(1);
    ASSERT_TRUE(engine::Application::HasQuit());
    EXPECT_EQ(UserData::KeyCount(), c.keysAfterQuit) << c.what;
    // Dropping the cache forces the play count to come from the store, which proves the save.
    UserData::ForgetCachedValues();
    EXPECT_EQ(UserData::PlayCount(), 3) << c.what << ": the profile is saved on quit";
  }
}

// TearDown clears the query after each test, so none is set here and the quit must manage without
// one.
TEST_F(MainManagerTest, QuitWithoutAnyQueryStillSaves) {
  UserData::SetKeyCount(1);
  UserData::SetPlayCount(5);
  engine::Application::Quit();
  AdvanceFrames(1);
  UserData::ForgetCachedValues();
  EXPECT_EQ(UserData::KeyCount(), 1);
  EXPECT_EQ(UserData::PlayCount(), 5);
}

}  // namespace
}  // namespace game
