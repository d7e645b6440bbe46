/*
 * Checks the scenery that BackManager builds when it wakes: two rows of 32 buildings cloned from
 * inactive templates. The first tests load the real scene and count children.
 * BuildingPlacementTest wakes a manager of its own with a fixed random seed and compares
 * positions, so it depends on the order in which the generator is drawn from.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/BackManager.h"
#include "app/SceneNavigator.h"
#include "app/MainManager.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class BackManagerTest : public testing_support::EngineFixture {
 protected:
  void TearDown() override {
    // The query is static, so one left behind would switch the scenery off for later tests.
    BackManager::SetDevModeQuery(nullptr);
    EngineFixture::TearDown();
  }
  static int CountNamed(const engine::Object& parent, const std::string& name) {
    int count = 0;
    for (const auto& child : parent.GetTransform().Children()) {
      // Skips children that are hidden or already being destroyed, so leftovers of an earlier load
      // do not count.
      if (child->Name() == name && child->ActiveSelf() && !child->IsDestroying()) ++count;
    }
    return count;
  }
  static engine::Object& BackManagerObject() {
    BackManager* back = engine::FindObjectOfType<BackManager>();
    EXPECT_NE(back, nullptr);
    return back->GetObject();
  }
};

TEST_F(BackManagerTest, EachLoadOfGameBuildsTwoRowsFromInactiveTemplates) {
  MainManager::CreateSelf();
  for (int load = 0; load < 2; ++load) {
    if (load == 0) {
      LoadScene("Game");
    } else {
      // The second round goes through the game's own navigator, whose load needs a frame to take
      // effect.
      SceneNavigator::Instance()->LoadScene("Game");
      AdvanceFrames(1);
    }
    engine::Object& back = BackManagerObject();
    EXPECT_EQ(CountNamed(back, "BaseBuilding(Clone)"), 32) << "load " << load;
    EXPECT_EQ(CountNamed(back, "BaseBuildingLeft(Clone)"), 32) << "load " << load;
    EXPECT_FALSE(back.GetTransform().Find("BaseBuilding")->GetObject().ActiveSelf());
    EXPECT_FALSE(back.GetTransform().Find("BaseBuildingLeft")->GetObject().ActiveSelf());
    // 32 + 32 clones and the 2 templates. Unlike CountNamed this counts every child, so one
    // leftover building would show.
    EXPECT_EQ(back.GetTransform().ChildCount(), 66u) << "the previous load's rows are gone";
  }
}

TEST_F(BackManagerTest, DevModeBuildsNoScenery) {
  // Must be set before the load, because the rows are built during it.
  BackManager::SetDevModeQuery([] { return true; });
  LoadScene("Game");
  // Only the two templates are left.
  EXPECT_EQ(BackManagerObject().GetTransform().ChildCount(), 2u);
}

// A BackManager of the test's own, woken with generator seed 7, so the draws are known.
class BuildingPlacementTest : public BackManagerTest {
 protected:
  void SetUp() override {
    BackManagerTest::SetUp();
    engine::Object* right = MakeTemplate("Right");
    engine::Object* left = MakeTemplate("Left");
    host = engine::Object::Create("Back");
    // An inactive object does not wake its components, which leaves time to assign the templates
    // first. Seeding comes right before activation, so no other draw can shift the sequence.
    host->SetActive(false);
    auto* back = host->AddComponent<BackManager>();
    back->BaseBuilding = right;
    back->BaseBuildingLeft = left;
    engine::Random::Seed(7);
    host->SetActive(true);
  }
  static engine::Object* MakeTemplate(const std::string& name) {
    engine::Object* made = engine::Object::Create(name);
    made->SetActive(false);
    return made;
  }
  // The templates are not children of host, so 0 to 31 is the left row and 32 to 63 the right one.
  glm::vec3 Building(std::size_t index) const { return host->GetTransform().GetChild(index).Position(); }

  engine::Object* host = nullptr;
};

TEST_F(BuildingPlacementTest, LeftRowFollowsThePlacementRule) {
  // Draws for seed 7, per building: side r, height r (or c past z 200), spacing k.
  struct Expected {
    int index;
    glm::vec3 position;
  };
  // Up to z 150 the step is 20 + 12k, so k 2 leads from 0 to 44. Side r gives x = -10 - r, and up
  // to z 200 the height is 7r. Past 200 the height takes off 10 for each full 100 of z: building 7
  // at 254 gets 15 - 10*2 + 20*2 - 20 = 15, and building 9 at 318 loses 30. All values are whole
  // numbers, so exact comparison of floats holds.
  const std::vector<Expected> expected = {
      {0, {-10, 0, 0}},     // r 0, r 0, k 2: next z 44
      {1, {-11, 7, 44}},    // r 1, r 1, k 2
      {3, {-11, 14, 132}},  // r 1, r 2, k 0: next z 152
      {5, {-11, 7, 178}},   // past 150 the spacing is 26 + 12k: k 0, next z 204
      {6, {-11, -5, 204}},  // past 200: 15 - 10*2 + 20*1 - 20
      {7, {-13, 15, 254}},  // r 3, c 2
      {9, {-12, -35, 318}}, // 15 - 30 + 0 - 20
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(Building(e.index), e.position) << "building " << e.index;
  }
}

TEST_F(BuildingPlacementTest, EveryBuildingStaysOnItsSideAndTheRowsAdvance) {
  ASSERT_EQ(host->GetTransform().ChildCount(), 64u);
  const std::set<float> leftX = {-10, -11, -12, -13};
  const std::set<float> rightX = {10, 11, 12, 13};
  for (std::size_t row = 0; row < 2; ++row) {
    // Below zero, so the first building at z 0 passes the strict comparison.
    float previousZ = -1;
    for (std::size_t i = 0; i < 32; ++i) {
      const glm::vec3 at = Building(row * 32 + i);
      EXPECT_TRUE((row == 0 ? leftX : rightX).contains(at.x)) << "row " << row << " building " << i;
      EXPECT_GT(at.z, previousZ);
      // The four heights are 7 times a draw of 0 to 3. Farther buildings follow the other height
      // rule and are not checked here.
      if (at.z <= 200) {
        EXPECT_TRUE(at.y == 0 || at.y == 7 || at.y == 14 || at.y == 21) << at.y;
      }
      previousZ = at.z;
    }
    EXPECT_EQ(Building(row * 32).z, 0.0f) << "each row starts at the course's start";
  }
}

}  // namespace
}  // namespace game
