/*
 * Plays runs to their end and checks that each ending is reported once, with the right result and
 * the right effect on the saved profile. SetUp stores stage 4, subscribes to OnGameEnd and
 * collects its results in ends_, so comparing that list with a single value checks both the
 * outcome and the count. The tests add a goal plate, blocks or a platform, start the run and let
 * time pass. The last test follows a jump through its phases instead of an ending.
 */
#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "profile/UserData.h"
#include "run/Metter.h"
#include "run/ModelAnimator.h"

namespace game {
namespace {

// Whole runs on a short hand-made course: a floor from z -10 to 90 with a kill volume under it.
class RunEndingsTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    UserData::SetStage(4);
    MakeManager();
    // Subscribed before the run starts, so a second ending would add another entry and fail the
    // comparison.
    manager_->OnGameEnd.Add([this](bool clear) { ends_.push_back(clear); });
    result_ = engine::Object::Create("ResultUI");
    // Starts hidden, so finding it active later shows that the ending opened it.
    result_->SetActive(false);
    manager_->ResultUI = result_;
    Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 100.0f});
    Place("KillVolume", {0.0f, -15.0f, 80.0f});
  }
  engine::Object* PlaceGoalPlate(float z, float xTime) {
    engine::Object* plate = engine::Object::Create("Plate");
    // The plate is built while inactive, so its tag, collider size and XTime are in place when it
    // wakes.
    plate->SetActive(false);
    plate->SetTag("Metter");
    plate->GetTransform().SetPosition({0.0f, 0.0f, z});
    plate->AddComponent<engine::BoxCollider>()->SetSize({20.0f, 4.0f, 2.0f});
    plate->AddComponent<Metter>()->XTime = xTime;
    plate->SetActive(true);
    return plate;
  }
  // A failed run must leave the stage at 4 and grant neither a bonus nor a jump.
  void ExpectProfileUntouched() const {
    EXPECT_EQ(UserData::Stage(), 4);
    EXPECT_EQ(UserData::CountStageBonus(), 0);
    EXPECT_EQ(UserData::IsStageJump(), 0);
  }

  std::vector<bool> ends_;
  engine::Object* result_ = nullptr;
};

// The goal value is added to the multiplier of the first plate: 1.5 plus 0.33 gives 1.83. The
// second plate would have given 3.33. The report names stage 4, the one just played, although the
// stored stage moves on to 5.
TEST_F(RunEndingsTest, ClearOnTheFirstPlateTouchedPaysItsMultiplier) {
  UserData::SetGoalValue(0.33f);
  PlaceGoalPlate(40.0f, 1.5f);
  PlaceGoalPlate(60.0f, 3.0f);
  MakePlayer();
  engine::LogCapture log;
  StartRun();
  Advance(3.0);
  EXPECT_EQ(ends_, std::vector<bool>{true});
  EXPECT_TRUE(manager_->IsClear());
  EXPECT_NEAR(manager_->xTime(), 1.83f, 1e-5f);
  EXPECT_EQ(UserData::Stage(), 5);
  EXPECT_EQ(log.Count("Report Analytic: Lv_4_Clear"), 1);
  EXPECT_TRUE(result_->ActiveSelf());
}

TEST_F(RunEndingsTest, FallingOffTheCourseEndsTheRunOnceWithTheWornSkinsRagdoll) {
  UserData::SetCharaSkinIdx(6);
  // Created before MakePlayer, because the skin is logged while the ball is being made.
  engine::LogCapture log;
  MakePlayer();
  EXPECT_EQ(log.Count("Player wears skin 6: Prefabs/Chara/Suit_FBX"), 1);
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return !ends_.empty(); }, 8.0));
  // Keeps running after the ending, which gives a second one time to show up and the result screen
  // time to open.
  Advance(2.1);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_NE(player_->parts.sphereHolder->GetTransform().Find("Suit_FBX_ragdoll(Clone)"), nullptr);
  // The ragdoll takes the place of the worn model, which is hidden. DieByBlock stays false, since
  // the ball fell and was not shrunk to death.
  EXPECT_FALSE(player_->CharacterModel()->ActiveSelf());
  EXPECT_FALSE(player_->DieByBlock());
  ExpectProfileUntouched();
  EXPECT_TRUE(result_->ActiveSelf());
}

// The first block costs 1.75 and so kills a ball of size 2. The second block and the end of the
// floor lie further on, and six seconds leave time for either to end the run again. One result and
// one death trigger show that neither did.
TEST_F(RunEndingsTest, ShrinkDeathEndsTheRunOnceThoughTheBallRollsOn) {
  MakePlayer({0.0f, 2.35f, 0.0f}, 2.0f);
  Place("Block", {0.0f, 0.0f, 30.0f});
  Place("Block", {0.0f, 0.0f, 50.0f});
  StartRun();
  Advance(6.0);
  EXPECT_EQ(ends_, std::vector<bool>{false});
  EXPECT_TRUE(player_->DieByBlock());
  const auto& triggers = player_->parts.animator->Triggers();
  EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "dead_by_toge"), 1);
  ExpectProfileUntouched();
}

TEST_F(RunEndingsTest, JumpPlatformThrowsTheBallUpToGlideThenDrop) {
  engine::Object* platform = Place("JumpPlatform", {0.0f, 0.0f, 30.0f});
  platform->GetTransform().SetPosition({0.0f, 0.5f, 30.0f});
  MakePlayer();
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->IsJump(); }, 3.0));
  EXPECT_EQ(engine::Physics::Gravity().y, Player::kJumpGravity);
  // JumpTargetX is a distance along z despite its name: the target lies 52 units ahead of the
  // take-off.
  const float takeOffZ = player_->JumpTargetX - 52.0f;
  EXPECT_TRUE(std::count(player_->parts.animator->Triggers().begin(), player_->parts.animator->Triggers().end(), "fly"));
  // The constraints tell the phases apart. Position y is frozen during the glide, which begins
  // less than 5 units below the target height at worst, and only rotation is frozen once the ball
  // drops. The waits must stay in this order, as each continues from where the last one stopped.
  ASSERT_TRUE(AdvanceUntil([&] { return player_->parts.rig->Constraints() == engine::kFreezePositionY; }, 3.0));
  EXPECT_GT(player_->GetTransform().Position().y, player_->JumpTargetY - 5.0f);
  EXPECT_EQ(player_->state, PlayerState::Jumping);
  ASSERT_TRUE(AdvanceUntil([&] { return player_->parts.rig->Constraints() == engine::kFreezeRotation; }, 3.0));
  EXPECT_GT(player_->GetTransform().Position().z, takeOffZ + 52.0f);
}

}  // namespace
}  // namespace game
