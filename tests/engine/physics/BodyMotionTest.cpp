/*
 * Steps small physics worlds by a fixed 0.02 s and checks how bodies move: falling, frozen axes,
 * forces, kinematic pushing, placement and repeatability. Each test builds its own world, so no
 * state passes between them. Most results are read after a step, because a move or a continuous
 * force takes effect only there, while an impulse shows in the velocity at once.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsBuilders.h"

namespace engine {
namespace {

using testing_support::AddBall;
using testing_support::AddKinematicBox;
using testing_support::AddStaticBox;

constexpr float kStep = 0.02f;

void StepTimes(PhysicsWorld& world, int steps) {
  for (int i = 0; i < steps; ++i) world.Step(kStep);
}

TEST(BodyMotionTest, SphereFallsUnderDefaultGravityAndRestsOnBox) {
  PhysicsWorld world;
  EXPECT_EQ(world.Gravity(), glm::vec3(0.0f, -9.81f, 0.0f));
  AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);
  const auto ball = AddBall(world, 0.5f, {0, 5, 0}, 2);

  // One step per call: after n steps of semi-implicit Euler the drop is g dt^2 n (n + 1) / 2.
  StepTimes(world, 25);
  // 25 steps are 0.5 s: 9.81 * 0.0004 * 325 = 1.275, so the ball is near 3.725, still clear of the
  // box. The continuous formula gives 1.226, and the tolerance is tight enough to tell the two
  // apart.
  EXPECT_NEAR(world.Pose(ball.body).position.y, 5.0f - 9.81f * kStep * kStep * 25 * 26 / 2, 1e-4f);

  StepTimes(world, 125);
  // At rest the centre is at the box top, 0.5, plus the radius, 0.5.
  EXPECT_NEAR(world.Pose(ball.body).position.y, 1.0f, 0.02f);
  EXPECT_NEAR(glm::length(world.Velocity(ball.body)), 0.0f, 0.05f);
}

TEST(BodyMotionTest, ConstraintFlagsHoldTheFrozenAxes) {
  struct Case {
    int constraints;
    bool holdsHeight;
    bool holdsRotation;
  };
  // 116 is 112 + 4. Alone, 4 holds the height and 112 holds the rotation, so the cases cover both,
  // either and neither.
  for (const Case& c : {Case{116, true, true}, Case{112, false, true}, Case{4, true, false}, Case{0, false, false}}) {
    PhysicsWorld world;
    const auto ball = AddBall(world, 0.5f, {0, 5, 0}, 1);
    world.SetConstraints(ball.body, c.constraints);
    world.SetVelocity(ball.body, {3, 2, 0});
    world.SetAngularVelocity(ball.body, {1, 2, 3});
    StepTimes(world, 20);

    const PhysicsPose pose = world.Pose(ball.body);
    EXPECT_NEAR(pose.position.x, 3.0f * 20 * kStep, 1e-4f) << c.constraints;
    // Compared exactly, since a held axis may not drift at all. A free one rises 0.8 and falls
    // 0.824 in 20 steps, ending near 4.976, so check that it still ends away from 5 if the speed
    // or step count changes.
    EXPECT_EQ(pose.position.y == 5.0f, c.holdsHeight) << c.constraints;
    EXPECT_EQ(pose.rotation == glm::quat(1, 0, 0, 0), c.holdsRotation) << c.constraints;
    EXPECT_EQ(world.Constraints(ball.body), c.constraints);
  }
}

TEST(BodyMotionTest, ForceActsOverOneStepAndImpulseAtOnce) {
  PhysicsWorld world;
  world.SetGravity({0, 0, 0});
  BodyDesc desc;
  desc.mass = 2.0f;
  const BodyHandle body = world.CreateBody(desc);

  world.AddForce(body, {10, 0, 0}, ForceMode::Force);
  world.Step(kStep);
  // 10 * 0.02 / 2 gives 0.1, and the second step must leave it there.
  EXPECT_NEAR(world.Velocity(body).x, 10.0f * kStep / 2.0f, 1e-6f);
  world.Step(kStep);
  EXPECT_NEAR(world.Velocity(body).x, 10.0f * kStep / 2.0f, 1e-6f) << "a force lasts one step only";

  world.SetVelocity(body, {0, 0, 0});
  world.AddForce(body, {10, 0, 0}, ForceMode::Impulse);
  // Read before any step: 10 / 2 = 5.
  EXPECT_NEAR(world.Velocity(body).x, 5.0f, 1e-6f);

  // On a free axis these two would add 5 from the impulse and 2500 * 0.02 / 2 = 25 from the force,
  // so a leak through the freeze would be plain.
  world.SetConstraints(body, kFreezePositionY);
  world.AddForce(body, {0, 10, 0}, ForceMode::Impulse);
  world.AddForce(body, {0, 2500, 0}, ForceMode::Force);
  world.Step(kStep);
  EXPECT_EQ(world.Velocity(body).y, 0.0f);
}

TEST(BodyMotionTest, KinematicBodyMovedEachStepPushesADynamicBody) {
  PhysicsWorld world;
  world.SetGravity({0, 0, 0});
  const auto pusher = AddKinematicBox(world, {1, 1, 1}, {0, 0, 0}, 10);
  // The surfaces start 0.2 apart (1.2 less two halves), so the box closes the gap around its
  // fourth move of 0.05.
  const auto ball = AddBall(world, 0.5f, {1.2f, 0, 0}, 20);

  bool touched = false;
  for (int i = 1; i <= 30; ++i) {
    world.MovePosition(pusher.body, {0.05f * i, 0, 0});
    world.Step(kStep);
    for (const CollisionContact& contact : world.Contacts().collisionEnter) {
      EXPECT_EQ(contact.userA, 10u);
      EXPECT_EQ(contact.userB, 20u);
      ASSERT_FALSE(contact.points.empty());
      EXPECT_NEAR(contact.points[0].normal.x, -1.0f, 1e-3f) << "normal points from the ball to the box";
      touched = true;
    }
  }
  EXPECT_TRUE(touched);
  EXPECT_NEAR(world.Pose(pusher.body).position.x, 1.5f, 1e-5f);
  // A kinematic body takes its velocity from the move: 0.05 in 0.02 s is 2.5.
  EXPECT_NEAR(world.Velocity(pusher.body).x, 0.05f / kStep, 1e-3f);
  // The box face ends at 2.0, so a ball just touching it has its centre at 2.5; 2.4 leaves 0.1 for
  // overlap.
  EXPECT_GT(world.Pose(ball.body).position.x, 1.5f + 0.5f + 0.4f) << "the ball was pushed ahead of the box";
  EXPECT_TRUE(world.IsKinematic(pusher.body));
}

TEST(BodyMotionTest, MovePositionPlacesADynamicBodyAtTheNextStepKeepingItsVelocity) {
  PhysicsWorld world;
  world.SetGravity({0, 0, 0});
  const auto ball = AddBall(world, 0.5f, {0, 0, 0}, 1);
  world.SetVelocity(ball.body, {0, 0, 10});
  world.MovePosition(ball.body, {4, 0, 0});
  EXPECT_EQ(world.Pose(ball.body).position, glm::vec3(0, 0, 0)) << "nothing moves before the step";
  world.Step(kStep);
  EXPECT_NEAR(world.Pose(ball.body).position.x, 4.0f, 1e-6f);
  // The velocity still acts in the step that places the body, so it ends at z 0.2 as well as x 4.
  EXPECT_NEAR(world.Pose(ball.body).position.z, 10.0f * kStep, 1e-6f);
}

TEST(BodyMotionTest, KinematicBodyMadeDynamicStartsFallingFromWhereItIs) {
  PhysicsWorld world;
  const auto part = AddKinematicBox(world, {2, 1, 2}, {0, 3, 0}, 1);
  StepTimes(world, 10);
  EXPECT_EQ(world.Pose(part.body).position.y, 3.0f);
  world.SetKinematic(part.body, false);
  world.AddForce(part.body, {0, -100, 0}, ForceMode::Force);
  world.Step(kStep);
  // The force is not divided by a mass, so the expected -2.196 holds for a body of mass 1.
  EXPECT_NEAR(world.Velocity(part.body).y, -9.81f * kStep - 100.0f * kStep, 1e-4f);
}

// A small course: spheres dropping onto a tilted floor, a kinematic slab sweeping through them.
std::vector<PhysicsPose> RunCourse() {
  PhysicsWorld world;
  ColliderDesc floor;
  floor.shape = BoxShape{{20, 1, 20}, {}};
  floor.pose.rotation = glm::angleAxis(0.2f, glm::vec3(0, 0, 1));
  world.CreateCollider(floor);
  std::vector<BodyHandle> bodies;
  // Neighbours start about 1.22 apart, more than their diameter of 1, so no two balls overlap at
  // the start.
  for (int i = 0; i < 6; ++i) bodies.push_back(AddBall(world, 0.5f, {i * 0.7f - 2.0f, 3.0f + i, 0.1f * i}, i).body);
  const auto sweeper = AddKinematicBox(world, {1, 1, 6}, {-8, 1.5f, 0}, 99);
  bodies.push_back(sweeper.body);
  for (int i = 0; i < 200; ++i) {
    // Over 200 steps the slab goes from x -8 to 7.92, across the whole row of balls.
    world.MovePosition(sweeper.body, {-8.0f + 0.08f * i, 1.5f, 0});
    world.Step(kStep);
  }
  std::vector<PhysicsPose> poses;
  for (BodyHandle body : bodies) poses.push_back(world.Pose(body));
  return poses;
}

TEST(BodyMotionTest, TheSameSceneSteppedTwiceGivesBitIdenticalPoses) {
  const std::vector<PhysicsPose> first = RunCourse();
  const std::vector<PhysicsPose> second = RunCourse();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
    EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(PhysicsPose)), 0) << "body " << i;
  }
}

}  // namespace
}  // namespace engine
