#include <gtest/gtest.h>

#include "RunFixture.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "run/CameraFollow.h"
#include "run/RunTween.h"

namespace game {
namespace {

// The camera rig from its prefab over a real ball on a floor from z -10, with a kill volume under it.
class CameraFollowTest : public RunFixture {
 protected:
  void SetUp() override {
    RunFixture::SetUp();
    MakeManager();
    Place("KillVolume", {0.0f, -15.0f, 100.0f});
  }
  void PlaceFloor(float length) {
    Place("WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, length});
  }
  CameraFollow* MakeRig() {
    const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Run/CameraRig");
    rig_ = engine::Instantiate(*prefab)->GetComponent<CameraFollow>();
    return rig_;
  }
  glm::vec3 RigAt() const { return rig_->GetTransform().Position(); }
  float Behind() const { return player_->GetTransform().Position().z - RigAt().z; }
  // The tilt turns the camera's pivot, so the camera swings round the point it looks at.
  float Tilt() const { return rig_->tweenRotation->GetTransform().LocalEulerAngles().x; }

  // Runs until the run fails, then checks that the rig stopped going forward and is settling.
  void RunUntilTheBallIsLost() {
    manager_->OnGameEnd.Add([this](bool) { ended_ = true; });
    StartRun();
    ASSERT_TRUE(AdvanceUntil([&] { return ended_; }, 8.0));
    const float stoppedZ = RigAt().z;
    Advance(3.0);
    EXPECT_FALSE(rig_->IsGameClear);
    EXPECT_FLOAT_EQ(RigAt().z, stoppedZ);
    EXPECT_LT(rig_->FollowSpeed, 1.0f);
  }

  CameraFollow* rig_ = nullptr;
  bool ended_ = false;
};

TEST_F(CameraFollowTest, RigIsTheMainCameraFittedToTheScreen) {
  PlaceFloor(200.0f);
  MakePlayer();
  MakeRig();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  engine::Transform* pivot = camera->GetTransform().Parent();
  ASSERT_NE(pivot, nullptr);
  EXPECT_EQ(pivot->Parent(), &rig_->GetTransform());
  EXPECT_TRUE(camera->Orthographic());
  // The rig frames the course and the towers at its sides: a basis of 18 units on the tall reference screen.
  EXPECT_NEAR(camera->OrthographicSize(), 0.5633803f * 18.0f / 0.5f, 1e-4f);  // 1000 x 2000
  EXPECT_EQ(rig_->tweenRotation.Get(), pivot->GetObject().GetComponent<RunTween>());
  EXPECT_FALSE(rig_->tweenRotation->IsPlaying());
}

TEST_F(CameraFollowTest, TrailsTheBallAlongTheCourseWithoutMovingSideways) {
  PlaceFloor(200.0f);
  MakePlayer();
  MakeRig()->GetTransform().SetPosition({3.0f, 10.0f, -5.0f});
  StartRun();
  Advance(2.0);
  EXPECT_FLOAT_EQ(RigAt().x, 3.0f);
  EXPECT_NEAR(RigAt().y, player_->GetTransform().Position().y, 0.1f);
  // Chasing a target 5 behind the moving ball, the rig settles a little further back.
  EXPECT_GT(Behind(), 5.0f);
  EXPECT_LT(Behind(), 9.0f);
  EXPECT_NEAR(rig_->FollowSpeed, CameraFollow::kFollowRate, 1e-3f);
  // The ball sits in the lower middle of the picture, in front of the camera.
  const glm::vec3 onScreen = engine::Camera::Main()->WorldToScreenPoint(player_->GetTransform().Position());
  EXPECT_GT(onScreen.x, 0.0f);
  EXPECT_LT(onScreen.x, 1000.0f);
  EXPECT_GT(onScreen.y, 200.0f);
  EXPECT_LT(onScreen.y, 1000.0f);
  EXPECT_GT(onScreen.z, 0.0f);
}

TEST_F(CameraFollowTest, FallsBackDuringAJumpAndCatchesUpAfterTheLanding) {
  PlaceFloor(200.0f);
  Place("JumpPlatform", {0.0f, 0.5f, 30.0f});
  MakePlayer();
  MakeRig();
  StartRun();
  ASSERT_TRUE(AdvanceUntil([&] { return player_->IsJump(); }, 3.0));
  float furthestBehind = 0.0f;
  ASSERT_TRUE(AdvanceUntil([&] {
    furthestBehind = std::max(furthestBehind, Behind());
    return !player_->IsJump();
  }, 6.0));
  EXPECT_GT(furthestBehind, 20.0f);
  EXPECT_LT(furthestBehind, 30.0f);
  EXPECT_LT(rig_->FollowSpeed, 6.0f);
  Advance(2.0);
  EXPECT_LT(Behind(), 9.0f);
  EXPECT_GT(rig_->FollowSpeed, 9.0f);
}

TEST_F(CameraFollowTest, StandsStillAfterAClear) {
  PlaceFloor(200.0f);
  MakePlayer();
  MakeRig();
  StartRun();
  Advance(1.0);
  manager_->End(true, 2.0f);
  const glm::vec3 stoppedAt = RigAt();
  const float speed = rig_->FollowSpeed;
  Advance(2.0);
  EXPECT_TRUE(rig_->IsGameClear);
  EXPECT_EQ(RigAt(), stoppedAt);
  EXPECT_EQ(rig_->FollowSpeed, speed);
  EXPECT_FALSE(rig_->tweenRotation->IsPlaying());
}

TEST_F(CameraFollowTest, AFallStopsTheRigWithATilt) {
  PlaceFloor(50.0f);
  MakePlayer();
  MakeRig();
  RunUntilTheBallIsLost();
  EXPECT_FALSE(player_->DieByBlock());
  EXPECT_NEAR(Tilt(), 55.0f, 1e-3f);
}

TEST_F(CameraFollowTest, AShrinkDeathStopsTheRigWithoutATilt) {
  PlaceFloor(200.0f);
  MakePlayer({0.0f, 2.35f, 0.0f}, 2.0f);
  Place("Block", {0.0f, 0.0f, 30.0f});
  Place("Block", {0.0f, 0.0f, 50.0f});
  MakeRig();
  const float restingTilt = Tilt();
  RunUntilTheBallIsLost();
  EXPECT_TRUE(player_->DieByBlock());
  EXPECT_FALSE(rig_->tweenRotation->IsPlaying());
  EXPECT_NEAR(Tilt(), restingTilt, 1e-3f);
}

}  // namespace
}  // namespace game
