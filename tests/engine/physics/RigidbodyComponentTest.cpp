/*
 * Runs rigidbodies and colliders through whole simulated frames and checks the transforms that
 * come out. The tests set gravity, build objects with the fixture's helpers, advance time and then
 * compare positions with values worked out by hand. Data flows both ways: a dynamic body writes
 * its pose to the transform, while a transform moved by the test places the body or, for a
 * kinematic one, pushes other bodies. Gravity is set through a static call, so the tests that
 * depend on it set it first.
 */
#include <gtest/gtest.h>

#include "PhysicsComponentFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine {
namespace {

TEST_F(PhysicsComponentTest, BallFallsOntoFloorAndItsTransformFollows) {
  Physics::SetGravity({0, -25, 0});
  Floor("Floor", {0, 0, 0}, {10, 1, 10});
  Object* ball = Ball("Ball", {0, 5, 0});

  // Free fall for 0.3 s at 25 covers about 0.5 * 25 * 0.09 = 1.1, so the ball should be near 3.9,
  // clearly under 4.5 but still in the air.
  Advance(0.3);
  const float falling = ball->GetTransform().Position().y;
  EXPECT_LT(falling, 4.5f) << "the transform takes the body's pose after each step";
  Advance(2.0);
  // The slab is 1 thick around y 0, so its top is at 0.5; the ball's radius of 0.5 puts its centre
  // at 1.0.
  EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f) << "rests on the slab's top at 0.5";
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->Velocity().y, 0.0f, 0.2f);
}

TEST_F(PhysicsComponentTest, MovingADynamicTransformTeleportsTheBody) {
  Physics::SetGravity({0, 0, 0});
  Object* ball = Ball("Ball", {0, 0, 0});
  ball->GetComponent<Rigidbody>()->SetVelocity({1, 0, 0});
  AdvanceFrames(3);
  ball->GetTransform().SetPosition({0, 0, 50});
  AdvanceFrames(3);
  const glm::vec3 at = ball->GetTransform().Position();
  EXPECT_NEAR(at.z, 50.0f, 1e-4f);
  // The placement also puts x back to 0, so this distance is gained afterwards. The last three
  // frames hold about three steps of 0.02 s, which at speed 1 gives 0.06.
  EXPECT_GT(at.x, 0.05f) << "keeps its velocity through the placement";
}

TEST_F(PhysicsComponentTest, MovesOfSeveralFramesBetweenTwoStepsAddUp) {
  Physics::SetGravity({0, 0, 0});
  auto* body = Ball("Ball", {0, 0, 0})->GetComponent<Rigidbody>();
  // 60 frames of 1/60 s make 50 fixed steps, so some frames have no step: none of their moves
  // may be lost.
  for (int frame = 0; frame < 60; ++frame) {
    // Each move starts from Position(), so that value must already include a move no step has
    // consumed yet. Otherwise two moves between steps would collapse into one and the sum would
    // fall short of 60 * 1/3 = 20.
    body->MovePosition(body->Position() + glm::vec3(0, 0, 20.0f / 60.0f));
    AdvanceFrames(1);
  }
  // One more frame without a move lets the last target reach the transform before it is read.
  AdvanceFrames(1);
  EXPECT_NEAR(body->GetTransform().Position().z, 20.0f, 1e-3f);
}

TEST_F(PhysicsComponentTest, KinematicFloorMovedByItsTransformPushesTheBall) {
  Physics::SetGravity({0, 0, 0});
  Object* pusher = Object::Create("Pusher");
  pusher->AddComponent<Rigidbody>()->SetIsKinematic(true);
  pusher->AddComponent<BoxCollider>()->SetSize({1, 4, 4});
  // The box face is at 0.5 and the ball's near side at 1.2 - 0.5 = 0.7, so they start 0.2 apart
  // and the ball moves only once it is hit.
  Object* ball = Ball("Ball", {1.2f, 0, 0});

  for (int frame = 0; frame < 30; ++frame) {
    pusher->GetTransform().SetPosition({0.1f * static_cast<float>(frame + 1), 0, 0});
    AdvanceFrames(1);
  }
  EXPECT_NEAR(pusher->GetTransform().Position().x, 3.0f, 1e-5f) << "a kinematic transform is never overwritten";
  // The face ends at 3.0 + 0.5 = 3.5. A ball that was passed through instead of pushed would still
  // be at 1.2.
  EXPECT_GT(ball->GetTransform().Position().x, 3.4f) << "pushed ahead of the moving face at x + 0.5";
}

TEST_F(PhysicsComponentTest, KinematicFloorCarriesTheBallRestingOnIt) {
  Physics::SetGravity({0, -25, 0});
  Object* platform = Object::Create("Platform");
  platform->AddComponent<Rigidbody>()->SetIsKinematic(true);
  platform->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  Object* ball = Ball("Ball", {0, 1.0f, 0});
  ball->GetComponent<Rigidbody>()->SetConstraints(kFreezeRotation);
  // Lets the ball settle on the platform before the lift starts, so the later height measures the
  // carrying alone.
  Advance(0.5);

  auto* platformBody = platform->GetComponent<Rigidbody>();
  for (int frame = 0; frame < 60; ++frame) {
    platformBody->MovePosition(platformBody->Position() + glm::vec3(0, 2.0f / 60.0f, 0));
    AdvanceFrames(1);
  }
  EXPECT_NEAR(platform->GetTransform().Position().y, 2.0f, 1e-3f) << "MovePosition writes the transform";
  // The ball rests 1.0 above the platform's centre, so a lift of 2.0 takes it to 3.0.
  EXPECT_NEAR(ball->GetTransform().Position().y, 3.0f, 0.1f) << "lifted with the platform";
}

TEST_F(PhysicsComponentTest, Constraints116HoldHeightAndRotationUnderGravityAndPushes) {
  Physics::SetGravity({0, -25, 0});
  Object* ball = Ball("Ball", {0, 3, 0});
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetConstraints(116);
  body->SetAngularVelocity({3, 3, 3});
  body->AddForce({0, 500, 0}, ForceMode::Impulse);
  // Sets the velocity after the impulse, so z speed is exactly 2 and one second gives z = 2. The y
  // part of 5 must be held back by the constraint.
  body->SetVelocity({0, 5, 2});
  Advance(1.0);

  EXPECT_NEAR(ball->GetTransform().Position().y, 3.0f, 1e-5f);
  EXPECT_NEAR(ball->GetTransform().Position().z, 2.0f, 0.05f) << "other axes still move";
  EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));
  body->SetConstraints(0);
  Advance(0.5);
  // Half a second at 25 drops about 3.1 from height 3, and there is no floor in this test to stop
  // it.
  EXPECT_LT(ball->GetTransform().Position().y, 1.0f) << "falls once released";
}

TEST_F(PhysicsComponentTest, BodyWithoutGravityFloatsWhileOthersFall) {
  Physics::SetGravity({0, -20, 0});
  Object* floating = Ball("Floating", {0, 5, 0});
  floating->GetComponent<Rigidbody>()->SetUseGravity(false);
  Object* falling = Ball("Falling", {5, 5, 0});
  Advance(0.5);
  EXPECT_NEAR(floating->GetTransform().Position().y, 5.0f, 1e-3f);
  // The drop is about 0.5 * 20 * 0.25 = 2.5, which leaves the ball near 2.5.
  EXPECT_LT(falling->GetTransform().Position().y, 3.0f);
  EXPECT_EQ(Physics::Gravity(), glm::vec3(0, -20, 0));
}

TEST_F(PhysicsComponentTest, ColliderSizeFollowsTheWorldScale) {
  Physics::SetGravity({0, -25, 0});
  Floor("Floor", {0, 0, 0}, {10, 1, 10});
  Object* ball = Ball("Ball", {0, 3, 0});
  ball->GetTransform().SetLocalScale(glm::vec3(2.5f));
  Advance(1.5);
  // The radius is 0.5 * 2.5 = 1.25, added to the slab's top at 0.5.
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f + 1.25f, 0.05f);

  // Growing in place sinks the ball's lower part into the slab, so the solver has to push it up
  // from 1.75 to 2.5.
  ball->GetTransform().SetLocalScale(glm::vec3(4.0f));
  Advance(1.0);
  EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f + 2.0f, 0.05f) << "grown ball stands higher";

  Object* holder = Object::Create("Holder");
  Object* wall = Floor("Wall", {20, 0, 0}, {1, 1, 1});
  wall->GetTransform().SetParent(&holder->GetTransform());
  holder->GetTransform().SetLocalScale(glm::vec3(2.0f));
  Advance(0.05);
  std::vector<Collider*> found;
  // Doubling the holder moves the wall from x 20 to 40 and widens it to span 39 to 41. The probe
  // at 40.9 misses a wall that was moved but not grown, as that one would end at 40.5.
  EXPECT_EQ(Physics::OverlapSphere({40.9f, 0, 0}, 0.05f, Physics::kAllLayers, found), 1u)
      << "a parent's scale moves and grows a static child";
}

TEST_F(PhysicsComponentTest, BadSizesAreReportedNotSimulated) {
  LogCapture log;
  Object* odd = Object::Create("Odd");
  auto* capsule = odd->AddComponent<CapsuleCollider>();
  capsule->SetDirection(7);
  capsule->SetRadius(-1.0f);
  EXPECT_TRUE(log.Contains("CapsuleCollider on 'Odd': direction 7 is not 0, 1 or 2; using 1 (y)"));
  EXPECT_TRUE(log.Contains("CapsuleCollider on 'Odd': radius -1 is negative; using 0"));
  auto* body = odd->AddComponent<Rigidbody>();
  body->SetMass(0.0f);
  EXPECT_TRUE(log.Contains("Rigidbody on 'Odd': mass 0 is not positive; keeping 1"));
  EXPECT_EQ(body->Mass(), 1.0f);
  // Steps the world with the corrected values in place; the test only asks that this runs through.
  AdvanceFrames(2);
}

}  // namespace
}  // namespace engine
