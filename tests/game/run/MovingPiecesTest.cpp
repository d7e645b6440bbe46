// The moving and gimmick course pieces from their prefabs, met by the ball from its prefab on real
// Bullet.
#include <gtest/gtest.h>

#include <ostream>

#include "RunFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "run/FastZone.h"
#include "run/FloorScale.h"
#include "run/GimickTrigger.h"
#include "run/HoleManager.h"
#include "run/HoleTrigger.h"
#include "run/StampBlock.h"
#include "run/Wall.h"
#include "run/WallUp.h"

namespace game {
namespace {

class MovingPiecesTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    ends_.clear();
    MakeManager();
    manager_->OnGameEnd.Add([this](bool clear) { ends_.push_back(clear); });
  }
  // A plain floor from z -10 to `length` - 10 with a kill volume under the whole course.
  void LayFloor(float length) {
    Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, length});
    Place("KillVolume", {0.0f, -15.0f, 60.0f});
  }
  static engine::Object& Child(engine::Object& parent, const char* path) {
    engine::Transform* found = parent.GetTransform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->GetObject();
  }
  // The ball keeps its size between hits, so a hit's shrink shows exactly.
  void KeepSize() { player_->DieEatSpeed = 0.0f; }
  bool Fell() const { return ends_ == std::vector<bool>{false} && !player_->DieByBlock(); }

  std::vector<bool> ends_;
};

struct StampCase {
  float size;
  bool dies;
};

class StampTest : public MovingPiecesTest, public testing::WithParamInterface<StampCase> {};

// A stamp pounding down on a ball standing under it hits it as a block: the ball shrinks by
// 1.75 (dying below its minimum size), the stamp is knocked out and the others stop pounding.
TEST_P(StampTest, StampComingDownHitsTheBallUnderItAndTheRowStops) {
  const StampCase& c = GetParam();
  LayFloor(100.0f);
  engine::Object* row = Place("StampBlock", {0.0f, 0.0f, 0.0f});
  StampBlock* stamps = row->GetComponent<StampBlock>();
  ASSERT_EQ(stamps->TweenList.size(), 3u);
  MakePlayer({0.0f, 2.35f, 0.0f}, c.size);
  player_->ForwardSpeed = 0.0f;
  player_->increaseSpeed = 0.0f;
  KeepSize();
  manager_->GameStart();
  const int middle = 1;  // the stamp over x 0
  engine::Object& stamp = stamps->TweenList[middle]->GetObject();
  ASSERT_TRUE(AdvanceUntil([&] { return !stamp.ActiveSelf(); }, 12.0)) << "the stamp never came down on the ball";
  EXPECT_EQ(stamps->LastIdx, middle);
  EXPECT_EQ(Played("Damage"), 1);
  EXPECT_EQ(player_->DieByBlock(), c.dies);
  if (!c.dies) {
    EXPECT_NEAR(player_->targetScale.x, c.size - 1.75f, 0.05f);
  }
  Advance(5.0);
  EXPECT_EQ(stamps->LastIdx, middle) << "a row with a stamp knocked out pounds no more";
}

INSTANTIATE_TEST_SUITE_P(Sizes, StampTest, testing::Values(StampCase{4.0f, false}, StampCase{3.0f, true}));

// The pieces that meet the ball in one place and miss it in another: each test runs once with its
// flag (in the gap, on the side, under the door) true and once false.
class EitherSideTest : public MovingPiecesTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Sides, EitherSideTest, testing::Bool());

// The walls lie flat until the ball passes the trigger, rise together, and one drops away again:
// a ball in that gap rolls through untouched, one in front of a standing wall is hit by it.
TEST_P(EitherSideTest, RisingWallsBlockTheCourseButForTheGapOneLeaves) {
  const bool inGap = GetParam();
  LayFloor(120.0f);
  engine::Object* piece = Place("WallUp", {0.0f, 0.0f, 30.0f});
  WallUp* walls = piece->GetComponent<WallUp>();
  ASSERT_EQ(walls->ListTween.size(), 3u);
  MakePlayer({0.0f, 2.35f, 0.0f}, 3.5f);
  KeepSize();
  for (const auto& wall : walls->ListTween) EXPECT_LT(wall->GetTransform().LocalScale().y, 0.1f);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return walls->wasActive; }, 4.0));
  Advance(0.7);
  int gap = -1;
  for (int i = 0; i < 3; ++i) {
    engine::Object& wall = walls->ListTween[i]->GetObject();
    if (!wall.ActiveSelf()) gap = i;
    else EXPECT_FLOAT_EQ(wall.GetTransform().LocalScale().y, 1.0f);
  }
  ASSERT_NE(gap, -1) << "no wall dropped away";
  const int lane = inGap ? gap : (gap + 1) % 3;
  glm::vec3 at = player_->parts.rig->Position();
  at.x = walls->ListTween[lane]->GetTransform().Position().x;
  player_->parts.rig->SetPosition(at);
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 60.0f; }, 3.0));
  EXPECT_EQ(Played("Damage"), inGap ? 0 : 1);
  EXPECT_FALSE(walls->ListTween[lane]->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(player_->targetScale.x, inGap ? 3.5f : 1.75f);
  EXPECT_TRUE(ends_.empty());
}

// The wall grows out of the course only once the ball has passed its trigger, in time to meet it.
TEST_F(MovingPiecesTest, GrowingWallRisesInFrontOfTheBall) {
  LayFloor(100.0f);
  engine::Object* piece = Place("WallScale", {0.0f, 0.0f, 20.0f});
  engine::Object& wall = Child(*piece, "Wall");
  MakePlayer({0.0f, 2.35f, 0.0f}, 4.0f);
  KeepSize();
  EXPECT_LT(wall.GetTransform().LocalScale().x, 0.2f);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 45.0f; }, 4.0));
  EXPECT_EQ(Played("Damage"), 1);
  EXPECT_FALSE(wall.ActiveSelf());
  EXPECT_FLOAT_EQ(player_->targetScale.x, 2.25f);
}

// The folding floor draws back towards one side, comes back, then draws back towards the other:
// a ball in the middle drops at the first fold, one on the first side at the second.
TEST_P(EitherSideTest, FoldingFloorLeavesOnlyTheSideItFoldsTowards) {
  const bool onTheSide = GetParam();
  Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 40.0f});
  engine::Object* piece = Place("FloorScale", {0.0f, 0.0f, 30.0f});
  piece->GetTransform().SetLocalScale({1.0f, 1.0f, 80.0f});
  Place("KillVolume", {0.0f, -15.0f, 60.0f});
  FloorScale* fold = piece->GetComponent<FloorScale>();
  engine::Object& slab = Child(*piece, "Fold/NONSTOP_FLOOR");
  MakePlayer({onTheSide ? -4.5f : 0.0f, 2.35f, 0.0f}, 2.5f);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return fold->wasShoot; }, 4.0));
  Advance(0.8);
  EXPECT_NEAR(slab.GetTransform().Position().x, -4.5f, 0.1f);
  EXPECT_NEAR(slab.GetTransform().LossyScale().x, 0.25f, 0.01f);
  if (!onTheSide) {
    ASSERT_TRUE(AdvanceUntil([&] { return !ends_.empty(); }, 2.0));
    EXPECT_TRUE(Fell());
    return;
  }
  EXPECT_TRUE(ends_.empty());
  EXPECT_GT(player_->GetTransform().Position().y, 0.5f);
  Advance(1.2);  // back out, then over to the other side
  EXPECT_NEAR(slab.GetTransform().Position().x, 4.5f, 0.1f);
  ASSERT_TRUE(AdvanceUntil([&] { return !ends_.empty(); }, 2.0));
  EXPECT_TRUE(Fell());
}

// Where the ball rolls across the hole: over the trapdoor, or beside the pit.
class HoleTest : public MovingPiecesTest, public testing::WithParamInterface<float> {};

// A ball over the trapdoor drops it and falls through the pit; one beside the pit rolls on with
// the trapdoor still in place.
TEST_P(HoleTest, HoleDropsTheBallThatRollsOverItsTrapdoor) {
  const float x = GetParam();
  const bool over = x == 1.0f;
  Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 40.0f});
  engine::Object* hole = Place("Hole", {0.0f, 0.0f, 30.0f});
  Place("WideFloor", {0.0f, 0.0f, 42.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 60.0f});
  Place("KillVolume", {0.0f, -15.0f, 60.0f});
  EXPECT_TRUE(hole->GetComponent<HoleManager>()->FallGroup->ActiveSelf());
  engine::Rigidbody* door = Child(*hole, "TriggerLeft").GetComponent<HoleTrigger>()->rig.Get();
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->IsKinematic());
  MakePlayer({x, 2.35f, 0.0f}, 2.5f);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 50.0f || !ends_.empty(); }, 5.0));
  Advance(0.5);
  EXPECT_EQ(door->IsKinematic(), !over);
  EXPECT_EQ(Fell(), over);
  if (over) {
    EXPECT_LT(door->GetTransform().Position().y, -1.0f) << "the trapdoor fell away";
  }
}

INSTANTIATE_TEST_SUITE_P(Lanes, HoleTest, testing::Values(1.0f, -4.0f));

struct WallCase {
  WallType type;
  float x;
  float size;
  bool hit;
  bool dies;
};

void PrintTo(const WallCase& c, std::ostream* out) { *out << "type " << static_cast<int>(c.type) << " at x " << c.x; }

class WallTest : public MovingPiecesTest, public testing::WithParamInterface<WallCase> {};

// A wall's gap lets the ball through untouched; a panel in its way hits it as a block, costing
// 1.75 of its size or, when that leaves it below its minimum, its life.
TEST_P(WallTest, WallLetsTheBallThroughItsGapAndHitsItElsewhere) {
  const WallCase& c = GetParam();
  LayFloor(100.0f);
  Wall* wall = Place("Wall", {0.0f, 0.0f, 30.0f})->GetComponent<Wall>();
  wall->UpdateWall(c.type);
  MakePlayer({c.x, 2.35f, 0.0f}, c.size);
  KeepSize();
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 45.0f || !ends_.empty(); }, 4.0));
  EXPECT_EQ(Played("Damage"), c.hit ? 1 : 0);
  EXPECT_EQ(player_->DieByBlock(), c.dies);
  if (!c.dies) {
    EXPECT_FLOAT_EQ(player_->targetScale.x, c.hit ? c.size - 1.75f : c.size);
  }
  if (c.hit) {
    EXPECT_FALSE(wall->w1->ActiveSelf()) << "the panel hit is knocked out";
  }
}

INSTANTIATE_TEST_SUITE_P(Gaps, WallTest,
                         testing::Values(WallCase{WallType::Wall3, 0.0f, 4.0f, false, false},
                                         WallCase{WallType::Wall1, 3.3f, 4.0f, false, false},
                                         WallCase{WallType::Wall2, 1.7f, 4.0f, false, false},
                                         WallCase{WallType::Wall1, -3.0f, 4.0f, true, false},
                                         WallCase{WallType::Wall3, -4.0f, 2.5f, true, true}));

// The gate's door hangs high until the ball passes the trigger, then drops onto its half of the
// course: a ball in that half is hit by it, one in the other half rolls past.
TEST_P(EitherSideTest, GateDropsItsDoorInFrontOfTheBall) {
  const bool underDoor = GetParam();
  LayFloor(100.0f);
  engine::Object* gate = Place("Gate", {3.0f, 0.0f, 20.0f});
  engine::Object& door = Child(*gate, "Door");
  EXPECT_EQ(gate->GetComponent<GimickTrigger>()->TwScale.Get(), door.GetComponent<RunTween>());
  EXPECT_FLOAT_EQ(door.GetTransform().LocalPosition().y, 9.0f);
  MakePlayer({underDoor ? 3.0f : -3.5f, 2.35f, 0.0f}, 4.0f);
  KeepSize();
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 45.0f; }, 4.0));
  EXPECT_EQ(Played("Damage"), underDoor ? 1 : 0);
  EXPECT_FLOAT_EQ(player_->targetScale.x, underDoor ? 2.25f : 4.0f);
  if (!underDoor) {
    EXPECT_FLOAT_EQ(door.GetTransform().LocalPosition().y, 0.0f) << "the door came down beside the ball";
  }
}

// On the speed strip the ball moves at its own roll plus the zone's drive; off it, it coasts and
// the floor's friction slows it back to its roll.
TEST_F(MovingPiecesTest, FastZoneSpeedsTheBallUpWhileItIsOnIt) {
  LayFloor(200.0f);
  engine::Object* zone = Place("FastZone", {0.0f, 0.0f, 40.0f});
  zone->GetTransform().SetLocalScale({1.0f, 1.0f, 60.0f});
  const glm::vec3 drive = zone->GetComponent<FastZone>()->ForceDirection;
  MakePlayer({0.0f, 2.35f, 0.0f}, 2.5f);
  StartRun();
  const auto speedOver = [this](double seconds) {
    const float from = player_->GetTransform().Position().z;
    Advance(seconds);
    return (player_->GetTransform().Position().z - from) / static_cast<float>(seconds);
  };
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 10.0f; }, 3.0));
  const float rolling = speedOver(0.3);
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 50.0f; }, 3.0));
  EXPECT_EQ(player_->parts.rig->Velocity(), drive);
  const float driven = speedOver(0.3);
  EXPECT_NEAR(driven - rolling, drive.z, 2.0f);
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 100.0f; }, 3.0));
  EXPECT_GT(speedOver(0.3), rolling + 10.0f) << "off the strip the ball coasts on";
  Advance(3.0);
  EXPECT_NEAR(speedOver(0.3), rolling, 2.5f) << "and the floor slows it back to its roll";
  EXPECT_TRUE(ends_.empty());
}

// Both halves of the double folding floor fold out to their edges at once and stay so: a ball
// in the middle drops, one on a side strip rolls on over it.
TEST_P(EitherSideTest, DoubleFoldingFloorOpensItsMiddle) {
  const bool onTheSide = GetParam();
  Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 40.0f});
  engine::Object* piece = Place("FloorScaleDouble", {0.0f, 0.0f, 30.0f});
  piece->GetTransform().SetLocalScale({1.0f, 1.0f, 40.0f});
  Place("WideFloor", {0.0f, 0.0f, 70.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 60.0f});
  Place("KillVolume", {0.0f, -15.0f, 60.0f});
  FloorScale* fold = piece->GetComponent<FloorScale>();
  ASSERT_TRUE(fold->IsDoubleScale);
  MakePlayer({onTheSide ? 4.5f : 0.0f, 2.35f, 0.0f}, 2.5f);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return fold->wasShoot; }, 4.0));
  Advance(0.6);
  for (const char* half : {"FoldLeft/NONSTOP_FLOOR", "FoldRight/NONSTOP_FLOOR"}) {
    const engine::Transform& slab = Child(*piece, half).GetTransform();
    EXPECT_NEAR(std::fabs(slab.Position().x), 4.5f, 0.1f) << half;
    EXPECT_NEAR(slab.LossyScale().x, 0.5f, 0.01f) << half;
  }
  if (!onTheSide) {
    ASSERT_TRUE(AdvanceUntil([&] { return !ends_.empty(); }, 2.0));
    EXPECT_TRUE(Fell());
    return;
  }
  ASSERT_TRUE(AdvanceUntil([&] { return player_->GetTransform().Position().z > 80.0f || !ends_.empty(); }, 4.0));
  EXPECT_TRUE(ends_.empty());
  EXPECT_GT(player_->GetTransform().Position().y, 0.5f);
}

}  // namespace
}  // namespace game
