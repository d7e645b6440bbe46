/*
 * Checks how the ball's size changes when it meets obstacles, food and the tunnel or just rolls,
 * and when a loss of size kills it. RollInto does most of the work: it makes a ball of a given
 * size, puts one piece in its path, starts the run and waits until the ball has passed the piece.
 * The tests then compare the final scale, the state of the manager, the recorded sounds and the
 * animator's triggers. SetUp has already made the manager and the long floor, so a test only adds
 * the ball and its obstacle.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "RunFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "profile/UserData.h"
#include "run/ModelAnimator.h"
#include "run/RunTween.h"

namespace game {
namespace {

// The ball rolls along a wide floor into whatever the test puts in its way at z 60.
class PlayerSizeTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    MakeManager()->IsDeveModeTestCourse = true;  // no shrinking on its own: sizes stay exact
    Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 300.0f});
  }
  void RollInto(const std::string& piece, float size) {
    MakePlayer({0.0f, 2.35f, 0.0f}, size);
    // Counted before the run, so that FoodGrowsTheBallUpToTheMaximum can tell whether eating added
    // a component.
    partsAtCreation_ = player_->GetObject().Components().size();
    obstacle_ = Place(piece, {0.0f, 0.0f, 60.0f});
    StartRun();
    // Together with StartRun's wait this makes 4.5 seconds, enough for the ball to reach z 60 and
    // for a size tween to finish.
    Advance(3.0);
  }
  float Size() const { return player_->GetTransform().LocalScale().x; }
  // Looks through the triggers recorded so far, so a trigger is found even if later ones followed
  // it.
  bool Triggered(const std::string& trigger) const {
    const auto& triggers = player_->parts.animator->Triggers();
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
  }

  engine::Object* obstacle_ = nullptr;
  std::size_t partsAtCreation_ = 0;
};

TEST_F(PlayerSizeTest, RollsForwardOnTheFloorAfterTheStartHold) {
  MakePlayer();
  StartRun();
  const float z = player_->GetTransform().Position().z;
  Advance(1.0);
  // The height of 1.25 checked next is half of the default size 2.5, so the ball rests on the
  // floor.
  EXPECT_GT(player_->GetTransform().Position().z, z + 15.0f);
  EXPECT_NEAR(player_->GetTransform().Position().y, 1.25f, 0.1f);
  EXPECT_EQ(player_->LimitPerFloor, 10.0f);
  EXPECT_TRUE(Triggered("new_run"));
}

// The size before and after the hit. For a deadly hit, after is the size the ball is given on
// death, not the result of the subtraction.
struct HitCase {
  const char* piece;
  float size;
  float after;
  bool dies;
};

// Names the case in GoogleTest's output, for example "Block at 3.2".
void PrintTo(const HitCase& hit, std::ostream* out) { *out << hit.piece << " at " << hit.size; }

class PlayerHitTest : public PlayerSizeTest, public testing::WithParamInterface<HitCase> {};

TEST_P(PlayerHitTest, HitsShrinkTheBallAndKillItBelowTheMinimum) {
  const HitCase& hit = GetParam();
  RollInto(hit.piece, hit.size);
  EXPECT_FALSE(obstacle_->ActiveSelf());
  EXPECT_NEAR(Size(), hit.after, 1e-4f);
  EXPECT_EQ(player_->DieByBlock(), hit.dies);
  EXPECT_EQ(Triggered("dead_by_toge"), hit.dies);
  EXPECT_EQ(manager_->state, hit.dies ? GameManager::State::Ending : GameManager::State::Playing);
  // TogeBaby makes no Damage sound, whether or not the hit kills.
  EXPECT_EQ(Played("Damage"), std::string(hit.piece) == "TogeBaby" ? 0 : 1);
}

// A Block costs 1.75, a Toge 1.25 and a TogeBaby 0.5, and the minimum is 1.5. So 3.3 against a
// Block leaves 1.55 and survives, while 3.2 would leave 1.45 and dies at size 2. The last case
// lands exactly on 1.5, which still survives.
INSTANTIATE_TEST_SUITE_P(Pieces, PlayerHitTest,
                         testing::Values(HitCase{"Block", 3.2f, 2.0f, true}, HitCase{"Block", 3.3f, 1.55f, false},
                                         HitCase{"Toge", 3.0f, 1.75f, false}, HitCase{"TogeBaby", 1.9f, 2.0f, true},
                                         HitCase{"TogeBaby", 2.0f, 1.5f, false}));

TEST_F(PlayerSizeTest, ShrinkDeathSwapsTheCollidersAndBleeds) {
  RollInto("Block", 3.2f);
  EXPECT_FALSE(player_->parts.sphereCollider->Enabled());
  EXPECT_TRUE(player_->parts.capsuleCollider->Enabled());
  EXPECT_TRUE(player_->parts.animator->ApplyRootMotion());
  EXPECT_NE(engine::FindObject("BloodEffect(Clone)"), nullptr);
  EXPECT_FALSE(manager_->IsClear());
}

// At size 2 a Block would normally kill, as 2 less 1.75 is 0.25. Here the block goes, its hit
// effect plays once, and the size stays exactly 2.
TEST_F(PlayerSizeTest, RampageKnocksBlocksOutWithoutShrinking) {
  MakePlayer({0.0f, 2.35f, 0.0f}, 2.0f);
  engine::Object* block = Place("Block", {0.0f, 0.0f, 60.0f});
  StartRun();
  player_->SetOniMode();
  Advance(3.0);
  EXPECT_FALSE(block->ActiveSelf());
  EXPECT_EQ(Size(), 2.0f);
  EXPECT_EQ(Played("Damage"), 0);
  EXPECT_EQ(manager_->HitBlock[0]->ParticleList[0]->PlayCount(), 1);
  EXPECT_EQ(manager_->state, GameManager::State::Playing);
}

// Starting at 8.2 leaves 0.3 up to the maximum of 8.5, where growth stops. The effect has to
// appear where the food lay, at z 60.
TEST_F(PlayerSizeTest, FoodGrowsTheBallUpToTheMaximum) {
  RollInto("Food", 8.2f);
  EXPECT_EQ(player_->GetObject().Components().size(), partsAtCreation_);  // its size tween came with it
  EXPECT_FALSE(obstacle_->ActiveSelf());
  EXPECT_NEAR(Size(), 8.5f, 1e-4f);
  EXPECT_EQ(manager_->_score(), 1);
  EXPECT_EQ(Played("eat_01"), 1);
  EXPECT_EQ(manager_->GetFoodEffectList[0]->GetTransform().Position().z, 60.0f);
}

// A ball's size rolling into the tunnel, and its size after.
class TunnelTest : public PlayerSizeTest, public testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(TunnelTest, SqueezesOnlyALargerBall) {
  const auto [size, after] = GetParam();
  RollInto("Tunnel", size);
  EXPECT_NEAR(Size(), after, 1e-4f);
  // The squeeze goes through the ball's Scale tween, so its duration is checked only for a ball
  // that was actually squeezed.
  if (size > Player::kTunnelScale) {
    const RunTween* squeeze = RunTween::Find(player_->GetObject(), TweenKind::Scale);
    ASSERT_NE(squeeze, nullptr);
    EXPECT_EQ(squeeze->duration, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TunnelTest, testing::Values(std::pair{6.0f, Player::kTunnelScale}, std::pair{4.5f, 4.5f}));

TEST_F(PlayerSizeTest, ShrinksTowardsTheMinimumAtTheUpgradedRate) {
  // Turns back on the shrinking that SetUp switched off. The upgrade value is stored before the
  // ball is made and halves the rate here.
  manager_->IsDeveModeTestCourse = false;
  UserData::SetDieEatValue(0.5f);
  MakePlayer({0.0f, 2.35f, 0.0f}, 2.5f);
  StartRun();
  // Read after the start hold, so whatever happened to the size during the hold does not enter the
  // calculation.
  const float before = Size();
  Advance(2.0);
  // Exponential decay towards 1.5 at 0.215 x 0.5 per second.
  const float expected = 1.5f + (before - 1.5f) * std::pow(1.0f - 0.215f * 0.5f / 60.0f, 120.0f);
  // The 120 steps are two seconds at 60 frames. The distance to 1.5 falls to about 0.806 of what
  // it was, so a ball at 2.5 would end near 2.31.
  EXPECT_NEAR(Size(), expected, 1e-3f);
}

}  // namespace
}  // namespace game
