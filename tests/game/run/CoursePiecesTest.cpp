/*
 * Tests the pieces a course is built from: rails, floors, walls, pickups, goal plates, stamps and
 * the hint hand. A piece comes from its prefab or is put together by hand; in the second case its
 * object often stays inactive until its fields are set, because activation runs the start-up code
 * that reads them. The tests then call the piece's update or trigger method directly, or let game
 * time pass with Advance, and look at transforms, sounds and the run manager that the fixture
 * creates beforehand.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "app/Define.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "run/Floor.h"
#include "run/Gem.h"
#include "run/GoalRailManager.h"
#include "run/HintObject.h"
#include "run/ItemObject.h"
#include "run/Metter.h"
#include "run/Rail.h"
#include "run/StageConfig.h"
#include "run/StampBlock.h"
#include "run/Wall.h"
#include "run/WallUp.h"

namespace game {
namespace {

class CoursePiecesTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    MakeManager();
  }
  // Finds a descendant by its slash-separated path and gives null when there is none, so a caller
  // can assert on the result before using it.
  static engine::Object* Child(engine::Object& parent, const char* path) {
    engine::Transform* found = parent.GetTransform().Find(path);
    return found != nullptr ? &found->GetObject() : nullptr;
  }
};

TEST_F(CoursePiecesTest, RailClampsItsWidthAndSizesItsBarsAndKillVolume) {
  Rail* rail = Place("Rail", {})->GetComponent<Rail>();
  rail->WidthIndex = 12;
  rail->RailWidthOffset = 1.0f;
  rail->Lenght = 30.0f;
  rail->UpdateLenght();
  // The clamp is written back to the field, so 12 becomes 9. The bars stretch along their local y,
  // the kill volume along z.
  EXPECT_EQ(rail->WidthIndex, 9);
  EXPECT_EQ(rail->left->GetTransform().LocalPosition().x, -3.5f);
  EXPECT_EQ(rail->right->GetTransform().LocalPosition().x, 3.5f);
  EXPECT_EQ(rail->left->GetTransform().LocalScale().y, 30.0f);
  EXPECT_EQ(rail->triggerGameOver->GetTransform().LocalScale().z, 58.0f);
  EXPECT_EQ(rail->triggerGameOver->GetTransform().LocalPosition().y, -15.0f);
}

TEST_F(CoursePiecesTest, FloorMarksItselfNarrowAndPutsItsKillVolumeWellBelow) {
  // The volume is pushed down to -15 but not pulled up: one at -5 drops to -15, while one already
  // at -30 stays.
  for (const auto& [startY, endY] : {std::pair{-5.0f, -15.0f}, std::pair{-30.0f, -30.0f}}) {
    SCOPED_TRACE(startY);
    const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Pieces/Floor");
    engine::Object* object = engine::Instantiate(*prefab);
    Floor* floor = object->GetComponent<Floor>();
    floor->FloorGameOver->GetTransform().SetLocalPosition({0.0f, startY, 0.0f});
    floor->Lenght = 80.0f;
    floor->UpdateLenght();
    EXPECT_EQ(object->Name(), Define::FLOOR_LIMIT);
    const engine::Transform& volume = floor->FloorGameOver->GetTransform();
    EXPECT_EQ(volume.LocalScale().z, 200.0f);
    EXPECT_EQ(volume.LocalPosition().z, -60.0f);
    EXPECT_EQ(volume.LocalPosition().y, endY);
    EXPECT_EQ(floor->floor->GetTransform().LocalScale().z, 80.0f);
    EXPECT_EQ(floor->left->GetTransform().LocalScale().z, 80.0f);
  }
}

TEST_F(CoursePiecesTest, WallTypesPlaceTheirPanels) {
  Wall* wall = engine::Object::Create("Wall")->AddComponent<Wall>();
  wall->w1 = engine::Object::Create("w1");
  wall->w2 = engine::Object::Create("w2");
  wall->w1->GetTransform().SetParent(&wall->GetTransform());
  wall->w2->GetTransform().SetParent(&wall->GetTransform());
  // The columns are the type, the first panel's x and width, and whether the second panel shows.
  // Wall1 hides the second panel, so Wall2 after it also proves that UpdateWall switches it back
  // on.
  const std::tuple<WallType, float, float, bool> layouts[] = {
      {WallType::Wall1, -2.4f, 6.0f, false}, {WallType::Wall2, -2.9f, 5.0f, true}, {WallType::Wall3, -3.9f, 3.0f, true}};
  for (const auto& [type, w1x, w1Width, w2Shown] : layouts) {
    wall->UpdateWall(type);
    EXPECT_EQ(wall->w1->GetTransform().LocalPosition(), glm::vec3(w1x, 1.5f, 0.0f));
    EXPECT_EQ(wall->w1->GetTransform().LocalScale(), glm::vec3(w1Width, 3.0f, 1.0f));
    EXPECT_EQ(wall->w2->ActiveSelf(), w2Shown);
  }
  // The loop ended on Wall3, so the second panel stands opposite the first, at 3.9 against -3.9.
  EXPECT_EQ(wall->w2->GetTransform().LocalPosition(), glm::vec3(3.9f, 1.5f, 0.0f));
}

TEST_F(CoursePiecesTest, GemCountsOnceHoweverOftenItIsTouched) {
  MakePlayer();
  Gem* gem = Place("Gem", {0.0f, 0.0f, 5.0f})->GetComponent<Gem>();
  engine::Collider& ball = *player_->GetComponent<engine::Collider>();
  gem->OnTriggerEnter(ball);
  // The gem is already inactive here, but a direct call still reaches it, like a second contact in
  // the same physics step; the coin and the sound must not repeat.
  gem->OnTriggerEnter(ball);
  EXPECT_EQ(manager_->_coin(), 1);
  EXPECT_EQ(Played("gem"), 1);
  EXPECT_FALSE(gem->GetObject().ActiveSelf());
}

TEST_F(CoursePiecesTest, KeyPickedUpWithThreeHeldSoundsButIsNotTaken) {
  UserData::SetKeyCount(3);
  MakePlayer();
  ItemObject* key = Place("ItemKey", {0.0f, 0.0f, 5.0f})->GetComponent<ItemObject>();
  key->OnTriggerEnter(*player_->GetComponent<engine::Collider>());
  // Gives a delayed award time to arrive, so the checks below would catch a fourth key.
  Advance(1.5);
  EXPECT_EQ(Played("key_get"), 1);
  EXPECT_FALSE(manager_->WasGetKey());
  EXPECT_EQ(UserData::KeyCount(), 3);
  EXPECT_FALSE(key->GetObject().ActiveSelf());
}

TEST_F(CoursePiecesTest, ItemWithoutABallIsUsedUpWithNoEffect) {
  ItemObject* item = Place("ItemMagnet", {})->GetComponent<ItemObject>();
  engine::Object* stranger = engine::Object::Create("Stranger");
  // The tag alone matches a player; the object has no ball component behind it, so the item must
  // cope with finding none.
  stranger->SetTag("Player");
  auto* collider = stranger->AddComponent<engine::SphereCollider>();
  item->OnTriggerEnter(*collider);
  EXPECT_TRUE(item->wasShoot);
  EXPECT_FALSE(item->GetObject().ActiveSelf());
  EXPECT_EQ(Played("item_get"), 0);
}

TEST_F(CoursePiecesTest, PlateLabelIsCutToOneDecimalButTheMultiplierIsNot) {
  UserData::SetGoalValue(0.33f);
  engine::Object* row = engine::Object::Create("Plates");
  engine::Object* label = engine::Object::Create("Label");
  label->SetActive(false);
  label->AddComponent<TextMeshLabel>();
  label->GetTransform().SetParent(&row->GetTransform());
  engine::Object* plate = engine::Object::Create("Plate");
  plate->GetTransform().SetParent(&row->GetTransform());
  plate->GetTransform().SetLocalPosition({2.0f, -10.0f, 40.0f});
  plate->SetActive(false);
  Metter* metter = plate->AddComponent<Metter>();
  metter->XTime = 1.5f;
  metter->textMeshBase = label->GetComponent<TextMeshLabel>();
  // XTime and textMeshBase must be set by now, since activation makes the plate's own label from
  // the base.
  plate->SetActive(true);
  ASSERT_TRUE(metter->tm);
  // The label hangs beside the plate under the row, not under the plate. It takes x 2 and z 40
  // from the plate but stands at its own height of 1.1 instead of -10.
  EXPECT_EQ(metter->tm->GetTransform().Parent(), &row->GetTransform());
  EXPECT_EQ(metter->tm->GetTransform().LocalPosition(), glm::vec3(2.0f, 1.1f, 40.0f));
  manager_->GameStart();
  // The run start adds the goal value: 1.5 + 0.33 = 1.83. The text shows one decimal, while XTime
  // keeps the 0.03.
  EXPECT_EQ(metter->tm->Text(), "X1.8");
  EXPECT_TRUE(metter->tm->GetObject().ActiveSelf());
  EXPECT_NEAR(metter->XTime, 1.83f, 1e-5f);
}

TEST_F(CoursePiecesTest, GoalRailsAfterTheFirstTakeEvenLanes) {
  engine::Object* holder = engine::Object::Create("OneRail");
  holder->SetActive(false);
  engine::Object* only = engine::Object::Create("Rail");
  only->GetTransform().SetLocalPosition({7.0f, 0.0f, 0.0f});
  holder->AddComponent<GoalRailManager>()->RailList = {only};
  holder->SetActive(true);
  // A lone rail is the first one, and the first keeps its place, even at 7, which is no lane.
  EXPECT_EQ(only->GetTransform().LocalPosition().x, 7.0f);

  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Goal/Goal");
  engine::Object* goal = engine::Instantiate(*prefab);
  GoalRailManager* rails = goal->GetComponentInChildren<GoalRailManager>();
  ASSERT_EQ(rails->RailList.size(), 3u);
  EXPECT_EQ(rails->RailList[0]->GetTransform().LocalPosition().x, 0.0f);
  for (std::size_t i = 1; i < rails->RailList.size(); ++i) {
    const float x = rails->RailList[i]->GetTransform().LocalPosition().x;
    // Exact comparison works here because the lane positions are small whole numbers that a float
    // holds exactly.
    EXPECT_TRUE(x == -4.0f || x == -2.0f || x == 0.0f || x == 2.0f || x == 4.0f) << x;
  }
  for (const auto& rail : rails->RailList) EXPECT_TRUE(rail->GetComponent<Rail>()->IsRailGoal);
}

TEST_F(CoursePiecesTest, GoalHasItsLineJumpAndRisingPlates) {
  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Goal/Goal");
  engine::Object* goal = engine::Instantiate(*prefab);
  EXPECT_EQ(Child(*goal, "Course/GoalLine")->Tag(), "Goal");
  ASSERT_NE(Child(*goal, "Course/JumpPlatform"), nullptr);
  EXPECT_EQ(Child(*goal, "Course/JumpPlatform")->Tag(), "JumpPlatform");
  std::vector<Metter*> plates = goal->GetComponentsInChildren<Metter>();
  ASSERT_EQ(plates.size(), 10u);
  for (std::size_t i = 1; i < plates.size(); ++i) {
    // Both comparisons are strict, so two plates with an equal multiplier or the same z would
    // fail; they also need the search to return the plates in course order.
    EXPECT_GT(plates[i]->XTime, plates[i - 1]->XTime);
    EXPECT_GT(plates[i]->GetTransform().Position().z, plates[i - 1]->GetTransform().Position().z);
    EXPECT_EQ(plates[i]->GetObject().Tag(), "Metter");
  }
}

// The goal as the stages build it: each plate's own text lies on that plate once the run starts,
// and no text of the plate model's own shows anywhere.
TEST_F(CoursePiecesTest, GoalPlatesShowTheirOwnMultipliersOnceTheRunStarts) {
  UserData::SetGoalValue(0.33f);
  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Goal/Goal");
  engine::Object* goal = engine::Instantiate(*prefab);
  EXPECT_TRUE(goal->GetComponentsInChildren<engine::TextMesh>().empty()) << "no label before the run starts";
  manager_->GameStart();
  // The labels rise by 0.2 from 1.5 to 3.3, with the goal value of 0.33 already added and the
  // second decimal dropped.
  const std::vector<std::string> expected = {"X1.5", "X1.7", "X1.9", "X2.1", "X2.3",
                                             "X2.5", "X2.7", "X2.9", "X3.1", "X3.3"};
  const std::vector<Metter*> plates = goal->GetComponentsInChildren<Metter>();
  ASSERT_EQ(plates.size(), expected.size());
  for (std::size_t i = 0; i < plates.size(); ++i) {
    ASSERT_TRUE(plates[i]->tm) << "plate " << i;
    const engine::TextMesh* text = plates[i]->tm->GetComponentInChildren<engine::TextMesh>();
    ASSERT_NE(text, nullptr) << "plate " << i;
    EXPECT_EQ(text->Text(), expected[i]);
    // On the plate's top (its front edge at the origin, 10 long), just above the surface.
    const glm::vec3 plate = plates[i]->GetTransform().Position();
    const glm::vec3 at = text->GetTransform().Position();
    EXPECT_NEAR(at.x, plate.x, 1e-4f);
    EXPECT_GT(at.z, plate.z + 2.0f);
    EXPECT_LT(at.z, plate.z + 8.0f);
    EXPECT_GT(at.y, plate.y);
    EXPECT_LT(at.y, plate.y + 0.5f);
  }
  // Matching texts on the plates wouldn't reveal extra ones elsewhere, so the total is counted as
  // well.
  EXPECT_EQ(goal->GetComponentsInChildren<engine::TextMesh>().size(), plates.size());
}

TEST_F(CoursePiecesTest, StageConfigPutsTheGoalAfterTheLastRail) {
  engine::Object* stage = engine::Object::Create("stage");
  stage->SetActive(false);
  engine::Object* rail = Place("Rail", {});
  rail->GetTransform().SetParent(&stage->GetTransform());
  rail->GetTransform().SetLocalPosition({3.0f, -4.0f, 200.0f});
  StageConfig* config = stage->AddComponent<StageConfig>();
  config->LastRail = rail->GetComponent<Rail>();
  stage->SetActive(true);
  ASSERT_NE(config->Goal(), nullptr);
  // The goal lies beyond the rail along z, at 271 for a rail at 200, but doesn't follow it
  // sideways: x is 0 although the rail is at 3.
  EXPECT_EQ(config->Goal()->GetTransform().Position(), glm::vec3(0.0f, 20.0f, 271.0f));
  config->SaveGoalPosition();
  EXPECT_EQ(config->GoalZ, 271.0f);
}

TEST_F(CoursePiecesTest, StampsPoundInTurnUntilOneIsKnockedOut) {
  engine::Object* block = engine::Object::Create("StampBlock");
  block->SetActive(false);
  StampBlock* stamps = block->AddComponent<StampBlock>();
  for (int i = 0; i < 3; ++i) {
    engine::Object* stamp = engine::Object::Create("Stamp");
    stamp->GetTransform().SetParent(&block->GetTransform());
    auto* tween = stamp->AddComponent<RunTween>();
    // Kept disabled so that the tween waits for StampBlock to play it.
    tween->SetEnabled(false);
    tween->from = glm::vec3(0.0f, 5.0f, 0.0f);
    stamps->TweenList.emplace_back(tween);
  }
  block->SetActive(true);
  AdvanceFrames(1);
  std::vector<int> order;
  for (int beat = 0; beat < 6; ++beat) {
    order.push_back(stamps->LastIdx);
    Advance(2.25);
  }
  for (std::size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]);
  stamps->TweenList[0]->GetObject().SetActive(false);
  stamps->TweenList[1]->GetObject().SetActive(false);
  // Lets the beat under way finish, as it may still change LastIdx. The 4.5 seconds after that are
  // two beats' time in which the index must stay put.
  Advance(2.25);
  const int last = stamps->LastIdx;
  Advance(4.5);
  EXPECT_EQ(stamps->LastIdx, last);
}

TEST_F(CoursePiecesTest, RaisedWallsDropOneAgainToOpenAGap) {
  MakePlayer();
  engine::Object* group = engine::Object::Create("WallUp");
  group->SetActive(false);
  WallUp* walls = group->AddComponent<WallUp>();
  for (int i = 0; i < 3; ++i) {
    engine::Object* wall = engine::Object::Create("Wall");
    wall->GetTransform().SetParent(&group->GetTransform());
    auto* tween = wall->AddComponent<RunTween>();
    tween->SetEnabled(false);
    tween->kind = TweenKind::Scale;
    tween->to = glm::vec3(1.0f);
    tween->duration = 0.3f;
    walls->ListTween.emplace_back(tween);
  }
  group->SetActive(true);
  walls->OnTriggerEnter(*player_->GetComponent<engine::Collider>());
  // A second contact must not start a second drop, which could leave two walls hidden.
  walls->OnTriggerEnter(*player_->GetComponent<engine::Collider>());
  // The rise takes 0.3 seconds; 0.7 leaves time for one wall to drop again. The test doesn't
  // depend on which one drops, so the loop counts them.
  Advance(0.7);
  int hidden = 0;
  for (const auto& tween : walls->ListTween) hidden += tween->GetObject().ActiveSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 1);
}

TEST_F(CoursePiecesTest, HintHandFollowsItsPathThroughEveryPoint) {
  engine::Object* hint = engine::Object::Create("Hint");
  hint->SetActive(false);
  HintObject* hand = hint->AddComponent<HintObject>();
  hand->handObject = engine::Object::Create("Hand");
  const glm::vec3 points[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
  for (const glm::vec3& point : points) {
    engine::Object* marker = engine::Object::Create("Point");
    marker->GetTransform().SetLocalPosition(point);
    hand->PathList.emplace_back(&marker->GetTransform());
  }
  hint->SetActive(true);
  EXPECT_EQ(hand->PointAt(0.0f), points[0]);
  // The two legs are both 2 long, so half the path is the middle point whether progress is
  // measured by distance or by point.
  EXPECT_EQ(hand->PointAt(0.5f), points[1]);
  EXPECT_EQ(hand->PointAt(1.0f), points[2]);
  Advance(HintObject::kLapSeconds * 0.5);
  // Time moves in whole frames, so the hand may stand a little off the corner at half a lap.
  EXPECT_NEAR(glm::distance(hand->handObject->GetTransform().LocalPosition(), points[1]), 0.0f, 0.1f);
}

}  // namespace
}  // namespace game
