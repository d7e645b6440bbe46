/*
 * Drives the ball frame by frame and checks how it starts, steers, lands, pulls food and changes
 * speed. SetUp makes the manager, so a test places its floors and pieces, makes the ball and
 * starts the run once the course is in place. It then advances simulated time and reads the fields
 * of the player and the manager. Pointer events go through engine::Input, and a frame is run after
 * each one so that the game gets to see it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "RunFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "app/MainManager.h"
#include "run/Floor.h"
#include "run/Rail.h"
#include "run/Food.h"
#include "run/RunTween.h"

namespace game {
namespace {

class PlayerMotionTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    // With this flag on the ball does not shrink by itself, so results that depend on its size
    // stay exact.
    MakeManager()->IsDeveModeTestCourse = true;
  }
  // Runs one frame after the press and one after the release, because the pointer flags last a
  // single frame and the game has to see both.
  void Tap(glm::vec2 at) {
    engine::Input::PointerDown(at);
    InputFrames(1);
    engine::Input::PointerUp(at);
    InputFrames(1);
  }
  // Holds the pointer and drags it right by `pixels` each frame.
  void DragRight(int frames, float pixels) {
    // The press gets its own frame before the first move, so the drag starts from a press the game
    // has already seen. The pointer is still down on return; RunFixture::TearDown resets the
    // input.
    glm::vec2 at{500.0f, 1000.0f};
    engine::Input::PointerDown(at);
    InputFrames(1);
    for (int i = 0; i < frames; ++i) {
      at.x += pixels;
      engine::Input::PointerMove(at);
      InputFrames(1);
    }
  }
  void LongFloor(const std::string& piece) {
    engine::Object* floor = Place(piece, {0.0f, 0.0f, -10.0f});
    // A piece with a Floor component gets its length from Lenght, which takes effect through
    // UpdateLenght. A piece without one is stretched along z by its scale instead.
    if (Floor* narrow = floor->GetComponent<Floor>()) {
      narrow->Lenght = 300.0f;
      narrow->UpdateLenght();
      // A big ball at the edge of its range would ride the fences; the range is what is tested.
      narrow->left->SetActive(false);
      narrow->right->SetActive(false);
    } else {
      floor->GetTransform().SetLocalScale({1.0f, 1.0f, 300.0f});
    }
  }
  float X() const { return player_->GetTransform().Position().x; }
};

// On this screen the three outside points lie at 20% of the height, 20% of the width and 92.5% of
// the height. Each is off in one direction only, so each checks a different border of the area.
TEST_F(PlayerMotionTest, OnlyATapInsideThePlayAreaStartsTheRun) {
  MakePlayer();
  // Screen 1000 x 2000 pixels, origin bottom left.
  const glm::vec2 outside[] = {{500.0f, 400.0f}, {200.0f, 1000.0f}, {500.0f, 1850.0f}};
  for (const glm::vec2 at : outside) {
    Tap(at);
    EXPECT_EQ(manager_->state, GameManager::State::Waiting) << at.x << ", " << at.y;
  }
  // The same kind of tap must do nothing while another UI is open, even at a point inside the
  // area.
  manager_->state = GameManager::State::OtherUI;
  Tap({500.0f, 1000.0f});
  EXPECT_EQ(manager_->state, GameManager::State::OtherUI);
  manager_->state = GameManager::State::Waiting;
  // A quarter of the width and a quarter of the height is already inside, which puts the left and
  // lower borders between 20% and 25%.
  Tap({250.0f, 500.0f});
  EXPECT_EQ(manager_->state, GameManager::State::Playing);
}

TEST_F(PlayerMotionTest, StartHoldKeepsTheBallUpThenLetsItRoll) {
  MakePlayer();
  Place("WideFloor", {0.0f, 0.0f, -10.0f});
  manager_->GameStart();
  // 1.1 seconds is still within the hold and 1.6 is past it. StartRun waits 1.5 seconds for the
  // same reason; this test calls GameStart itself so that it can look at the hold.
  Advance(1.1);
  EXPECT_NEAR(player_->GetTransform().Position().y, 2.25f, 1e-3f);
  EXPECT_TRUE(player_->IsStartingAnimation);
  Advance(0.5);
  EXPECT_LT(player_->GetTransform().Position().y, 2.2f);
  EXPECT_FALSE(player_->IsStartingAnimation);
  EXPECT_TRUE(player_->parts.tweenRotation->IsPlaying());
}

// A floor and where steering stops on it.
class SteeringEdgeTest : public PlayerMotionTest, public testing::WithParamInterface<std::pair<const char*, float>> {};

// The limit comes from the floor under the ball and the ball's size comes off it, so the ball has
// to be on the floor before the drag begins. StartRun takes care of that.
TEST_P(SteeringEdgeTest, SteeringStopsAtTheFloorsEdgeLessTheBallsSize) {
  const auto [piece, edge] = GetParam();
  LongFloor(piece);
  MakePlayer({0.0f, 2.35f, 0.0f}, 5.0f);
  StartRun();
  // 30 frames of 60 pixels make 1800 pixels, more than the whole screen width, so the edge stops
  // the ball and not the end of the drag.
  DragRight(30, 60.0f);
  EXPECT_NEAR(X(), edge, 1e-3f);
}

// LimitPerFloor is 10 on WideFloor and 4.5 on Floor. A ball of size 5 stops 0.5 short of that, at
// 9.5 and 4.0.
INSTANTIATE_TEST_SUITE_P(Floors, SteeringEdgeTest, testing::Values(std::pair{"WideFloor", 9.5f}, std::pair{"Floor", 4.0f}));

// Where the ball comes down beside a narrow floor, and whether it falls off.
class NarrowLandingTest : public PlayerMotionTest, public testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(NarrowLandingTest, LandingBesideANarrowFloorDropsTheBallOff) {
  const auto [x, fallsOff] = GetParam();
  Place("Floor", {0.0f, 0.0f, -10.0f});
  MakePlayer();
  // GameStart is used without StartRun's wait, because the ball has to be moved beside the floor
  // before it comes down.
  manager_->GameStart();
  player_->parts.rig->SetPosition({x, 2.8f, 0.0f});
  // Values a landing resets, so the test sees the moment it lands on the fence.
  player_->LimitPerFloor = 12.0f;
  player_->FloorX = 99.0f;
  // 12 is no floor's limit in these tests, so the first change away from it marks the landing.
  ASSERT_TRUE(AdvanceUntil([&] { return player_->LimitPerFloor != 12.0f; }, 3.0));
  EXPECT_EQ(player_->LimitPerFloor, 4.5f);
  EXPECT_EQ(manager_->state, fallsOff ? GameManager::State::Ending : GameManager::State::Playing);
  EXPECT_EQ(player_->parts.sphereHolder->GetTransform().Find("Bear_FBX_ragdoll(Clone)") != nullptr, fallsOff);
  // A ball that falls off keeps the 99 set above, while one that stays on takes the floor's
  // centre, 0.
  EXPECT_EQ(player_->FloorX, fallsOff ? 99.0f : 0.0f);
}

// The border lies between these offsets: the limit 4.5 plus half of the ball's size 2.5 is 5.75.
// The ragdoll and the Ending state appear just past it.
INSTANTIATE_TEST_SUITE_P(Offsets, NarrowLandingTest, testing::Values(std::pair{5.76f, true}, std::pair{5.74f, false}));

// With an item time of 5 seconds the first magnet runs out at 5 and the second, taken at 3, would
// at 8. At 5.4 the effect is off but the magnet still counts as held; at 5.6 it is gone, so the
// second pickup did not prolong it.
TEST_F(PlayerMotionTest, EachMagnetRunsItsOwnTimerAndTheFirstEndsIt) {
  UserData::SetItemTime(5.0f);
  MakePlayer();
  manager_->GameStart();
  player_->SetMagnet();
  Advance(3.0);
  player_->SetMagnet();
  Advance(2.4);
  EXPECT_TRUE(player_->HaveManget());
  EXPECT_FALSE(player_->parts.magnetEffect->ActiveSelf());
  Advance(0.2);
  EXPECT_FALSE(player_->HaveManget());
}

TEST_F(PlayerMotionTest, MagnetPullsNearbyFoodOnceAndTheBallEatsIt) {
  LongFloor("WideFloor");
  MakePlayer();
  engine::Object* row = engine::Object::Create("Row");
  row->GetTransform().SetPosition({0.0f, 0.0f, 60.0f});
  engine::Object* near = Place("Food", {6.0f, 0.0f, 60.0f});
  // The parent stands in for a course row, so the test can see that the pull detaches the piece.
  near->GetTransform().SetParent(&row->GetTransform());
  engine::Object* far = Place("Food", {-12.0f, 0.0f, 60.0f});
  const engine::Object& model = *near->GetComponent<Food>()->Model();
  // The component counts are taken before the run starts, so a tween added during the pull would
  // show up as a difference.
  const std::size_t pieceParts = near->Components().size();
  const std::size_t modelParts = model.Components().size();
  StartRun();
  player_->SetMagnet();
  // The pull renames the piece, which is how the test catches the moment it begins. The piece is
  // switched off later, once it is eaten.
  ASSERT_TRUE(AdvanceUntil([&] { return near->Name() == "Gotted"; }, 2.0));
  EXPECT_EQ(near->GetTransform().Parent(), nullptr);
  // The pull's tweens came with the piece, so the pull itself adds nothing mid-run.
  EXPECT_EQ(near->Components().size(), pieceParts);
  EXPECT_EQ(model.Components().size(), modelParts);
  const RunTween* shrink = model.GetComponent<RunTween>();
  ASSERT_NE(shrink, nullptr);
  EXPECT_EQ(shrink->kind, TweenKind::Scale);
  EXPECT_EQ(shrink->to, glm::vec3(0.0f));
  ASSERT_TRUE(AdvanceUntil([&] { return !near->ActiveSelf(); }, 1.0));
  EXPECT_EQ(manager_->_score(), 1);
  // The far piece, 12 units to the side against 6 for the near one, keeps its prefab name, so it
  // was not pulled.
  EXPECT_EQ(far->Name(), "Food(Clone)");
}

// Expected ForwardSpeed at three points of one run, in the order the ball reaches them.
struct SpeedCase {
  int pattern;
  float afterFood, onRail, backOnFloor;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* out) { *out << "speed rule " << c.pattern; }

class SpeedRuleTest : public PlayerMotionTest, public testing::WithParamInterface<SpeedCase> {};

// Food at z 30 comes before the rail at 40 and the second floor at 60, so the three waits below
// follow the ball along the course. The speed-up effect going on and off marks the start and end
// of the rail.
TEST_P(SpeedRuleTest, RailsAndFoodChangeSpeedByThePattern) {
  const SpeedCase& c = GetParam();
  MainManager::Instance()->PlayerSpeedPatternIdx = c.pattern;
  Place("WideFloor", {0.0f, 0.0f, -10.0f});
  Place("Food", {0.0f, 0.0f, 30.0f});
  engine::Object* rail = Place("Rail", {0.0f, -0.2f, 40.0f});
  rail->GetComponent<Rail>()->Lenght = 20.0f;
  rail->GetComponent<Rail>()->UpdateLenght();
  Place("WideFloor", {0.0f, 0.0f, 60.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 300.0f});
  MakePlayer();
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return manager_->_score() == 1; }, 3.0));
  EXPECT_EQ(player_->ForwardSpeed, c.afterFood);
  ASSERT_TRUE(AdvanceUntil([&] { return player_->parts.speedUpEffect->ActiveSelf(); }, 3.0));
  EXPECT_EQ(player_->ForwardSpeed, c.onRail);
  ASSERT_TRUE(AdvanceUntil([&] { return !player_->parts.speedUpEffect->ActiveSelf(); }, 3.0));
  EXPECT_EQ(player_->ForwardSpeed, c.backOnFloor);
  EXPECT_EQ(manager_->state, GameManager::State::Playing);
}

INSTANTIATE_TEST_SUITE_P(Patterns, SpeedRuleTest,
                         testing::Values(SpeedCase{1, 20.0f, 25.0f, 20.0f}, SpeedCase{0, 21.5f, 26.5f, 21.5f}));

}  // namespace
}  // namespace game
