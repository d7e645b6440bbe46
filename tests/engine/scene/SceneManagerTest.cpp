/*
 * Loads scenes from JSON files in a test asset folder and checks when the switch happens, what
 * survives it and in which order objects wake. Small components report through the shared journal
 * or a flag: Keeper makes itself persistent, Resident holds a reference into another root, and
 * Client looks for a Manager while it wakes. The fixture writes a scene list and two scenes, and
 * some tests replace the list with their own. LoadScene waits for the frame's end, whereas
 * LoadSceneNow acts at once.
 */
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/SteppingClock.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "support/AssetFolder.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

std::vector<std::string> journal;
// Not cleared in SetUp: the initializer stays registered after its test, so that test compares
// with the count it read beforehand.
int initializerRuns = 0;

class Keeper : public Component {
 public:
  void Awake() override {
    // Records the count at wake time, which shows whether the initializers ran before the scene
    // was loaded.
    journal.push_back("Keeper.Awake after " + std::to_string(initializerRuns) + " initializer runs");
    DontDestroyOnLoad(&GetObject());
  }
};
REGISTER_COMPONENT(Keeper);

class Resident : public Component {
 public:
  Ref<Object> partner;
  void Visit(FieldVisitor& visitor) override { visitor.Field("partner", partner); }
  void OnDestroy() override { journal.push_back("Resident.OnDestroy " + GetObject().Name()); }
};
REGISTER_COMPONENT(Resident);

class Manager : public Component {
 public:
  bool awake = false;
  void Awake() override { awake = true; }
};
REGISTER_COMPONENT(Manager);

class Client : public Component {
 public:
  void Awake() override {
    Manager* manager = FindObjectOfType<Manager>();
    // Tells three cases apart, since a Manager can be found before its own Awake has run.
    journal.push_back(manager == nullptr ? "no manager" : manager->awake ? "awake manager" : "sleeping manager");
  }
};
REGISTER_COMPONENT(Client);

class SceneManagerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    journal.clear();
    UseAssets(assets.Path());
    assets.Write("scenes/scenes.json", R"([{"name": "Boot", "index": 0}, {"name": "Game", "index": 1}])");
    assets.Write("scenes/Boot.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "Keeper"}]}]})");
    // Ball's partner lies under a root listed after it, so the reference can be resolved only once
    // that later root has been built.
    assets.Write("scenes/Game.json", R"({"objects": [
      {"name": "Ball", "components": [{"type": "Resident", "partner": "Camera/Lens"}]},
      {"name": "Camera", "children": [{"name": "Lens"}]}
    ]})");
  }
  testing_support::AssetFolder assets;
};

TEST_F(SceneManagerTest, LoadReplacesSceneObjectsAtTheEndOfTheFrameAndKeepsPersistentOnes) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Boot"));
  std::vector<int> loaded;
  // Added after Boot was loaded, so that load is not recorded and the first Game load gives {1}.
  SceneManager::SceneLoaded().Add([&](const Scene& scene) { loaded.push_back(scene.buildIndex); });
  Ref<Object> keeper(World::Get().Roots().front().get());

  SceneManager::LoadScene("Game");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot") << "nothing happens before the frame ends";
  AdvanceFrames(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Game");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
  EXPECT_EQ(loaded, std::vector<int>{1});
  EXPECT_TRUE(keeper) << "persistent objects survive";

  auto* resident = FindObjectOfType<Resident>();
  ASSERT_NE(resident, nullptr);
  ASSERT_TRUE(resident->partner);
  EXPECT_EQ(resident->partner->Name(), "Lens") << "references across the scene's roots resolve";
  Ref<Resident> firstRun(resident);

  SceneManager::LoadScene("Game");
  AdvanceFrames(1);
  EXPECT_TRUE(firstRun == nullptr) << "an object destroyed by a reload counts as not set";
  EXPECT_NE(FindObjectOfType<Resident>(), nullptr);
  EXPECT_EQ(journal.back(), "Resident.OnDestroy Ball");
  EXPECT_EQ(loaded, (std::vector<int>{1, 1}));
  EXPECT_TRUE(keeper);
  // These are Keeper, the new Ball and the new Camera. Lens is Camera's child, and the objects of
  // the first Game load are gone.
  EXPECT_EQ(World::Get().Roots().size(), 3u);
}

TEST_F(SceneManagerTest, UnknownOrBrokenScenesLeaveTheCurrentOneInPlace) {
  ASSERT_TRUE(SceneManager::LoadSceneNow("Game"));
  assets.Write("scenes/scenes.json", R"([{"name": "Game", "index": 1}, {"name": "Broken", "index": 2}])");
  // Broken is absent from the list that the first load used, so the manager is reset to pick up
  // the new file; the loaded objects stay in the world.
  SceneManager::Reset();
  assets.Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  LogCapture log;
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene("Broken");
  AdvanceFrames(1);
  EXPECT_TRUE(log.Contains("no scene named \"Nowhere\""));
  EXPECT_TRUE(log.Contains("unknown component type \"Nope\""));
  EXPECT_NE(FindObjectOfType<Resident>(), nullptr) << "the old scene's objects are kept";
}

TEST_F(SceneManagerTest, AwakeFindsObjectsPlacedLaterInTheSameScene) {
  assets.Write("scenes/scenes.json", R"([{"name": "Order", "index": 5}])");
  // Client wakes first and finds the last Manager, whose Awake has not run yet; the one on Hidden
  // is passed over as inactive.
  assets.Write("scenes/Order.json", R"({"objects": [
    {"name": "Client", "components": [{"type": "Client"}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Manager"}]},
    {"name": "Manager", "components": [{"type": "Manager"}]}
  ]})");
  ASSERT_TRUE(SceneManager::LoadSceneNow("Order"));
  EXPECT_EQ(journal, std::vector<std::string>{"sleeping manager"});
  EXPECT_EQ(FindObjectOfType<Manager>()->GetObject().Name(), "Manager");
}

TEST_F(SceneManagerTest, BootRunsInitializersThenLoadsTheStartScene) {
  // The static registers the initializer once per process. If the test were repeated without it, a
  // second copy would raise the count by 2 in one boot.
  static const bool added = RuntimeInitialize::Add([] { ++initializerRuns; });
  ASSERT_TRUE(added);
  const int before = initializerRuns;
  Application::Boot(std::make_unique<SteppingClock>(), true);
  EXPECT_EQ(initializerRuns, before + 1);
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0], "Keeper.Awake after " + std::to_string(before + 1) + " initializer runs");
}

}  // namespace
}  // namespace engine
