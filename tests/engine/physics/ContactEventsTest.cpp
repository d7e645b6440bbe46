/*
 * Checks which contact events a physics world reports and which collider comes first in a pair. A
 * report covers one step only, so the loops read it straight after each step and add up or copy
 * what they need. The gliding tests turn a run into a string of letters and check its pattern,
 * while the others look at the pairs and contact points themselves. In these tests the collider
 * made earlier is the A of its pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsBuilders.h"

namespace engine {
namespace {

using testing_support::AddBall;
using testing_support::AddStaticBox;

constexpr float kStep = 0.02f;

// One letter per event of a step, so a whole run reads as a string.
std::string Summary(const ContactReport& report) {
  std::string text;
  // Letters come in this fixed order within a step, whatever order the events had. A contact that
  // merely goes on has a letter only for triggers, so a ball at rest on a floor reads as a dot.
  text += std::string(report.collisionEnter.size(), 'E');
  text += std::string(report.collisionExit.size(), 'X');
  text += std::string(report.triggerEnter.size(), 'e');
  text += std::string(report.triggerStay.size(), 's');
  text += std::string(report.triggerExit.size(), 'x');
  return text.empty() ? "." : text;
}

// A ball gliding along x without gravity, through whatever the test puts on its way.
struct GlideFixture : testing::Test {
  PhysicsWorld world;
  testing_support::BodyWithCollider ball;

  // Called after the test has placed its obstacle, which makes the ball the later collider and so
  // the B of the pair.
  void Launch() {
    world.SetGravity({0, 0, 0});
    ball = AddBall(world, 0.5f, {-3, 0, 0}, 100);
    world.SetVelocity(ball.body, {10, 0, 0});
  }

  std::string Run(int steps) {
    std::string text;
    for (int i = 0; i < steps; ++i) {
      world.Step(kStep);
      text += Summary(world.Contacts());
    }
    return text;
  }
};

TEST_F(GlideFixture, TriggerReportsEnterThenStayEachStepThenExitOnce) {
  const ColliderHandle trigger = AddStaticBox(world, {1, 1, 1}, {0, 0, 0}, 7, true);
  Launch();

  // 0.2 m per step: the ball reaches the box after ~10 steps and takes ~10 steps to cross it.
  const std::string run = Run(40);
  EXPECT_EQ(run.substr(run.find('e'), 2), "es") << "the entering step also counts as inside: " << run;
  const std::size_t stays = std::count(run.begin(), run.end(), 's');
  // Fewer than the ten or so expected, to leave room for how the steps fall at the box's edges.
  EXPECT_GE(stays, 8u) << run;
  EXPECT_EQ(std::count(run.begin(), run.end(), 'e'), 1) << run;
  EXPECT_EQ(std::count(run.begin(), run.end(), 'x'), 1) << run;
  EXPECT_LT(run.rfind('s'), run.find('x')) << run;
  EXPECT_NEAR(world.Velocity(ball.body).x, 10.0f, 1e-5f) << "a trigger never pushes";

  // The ball had left the box, so putting it back in the middle counts as a new enter. It keeps
  // its speed, but one step moves it only 0.2 and it is still inside.
  world.SetPose(ball.body, {});
  world.Step(kStep);
  ASSERT_EQ(world.Contacts().triggerEnter.size(), 1u);
  const ContactPair& pair = world.Contacts().triggerEnter[0];
  EXPECT_EQ(pair.colliderA, trigger);
  EXPECT_EQ(pair.colliderB, ball.collider);
  EXPECT_EQ(pair.userA, 7u);
  EXPECT_EQ(pair.userB, 100u);
}

TEST_F(GlideFixture, DisabledCollidersTakeNoPartAndDisablingEndsTheirContact) {
  const ColliderHandle trigger = AddStaticBox(world, {1, 1, 1}, {0, 0, 0}, 7, true);
  world.SetColliderEnabled(trigger, false);
  Launch();
  // Nothing but dots: the ball crossed the disabled trigger without any event.
  EXPECT_EQ(Run(40).find_first_not_of('.'), std::string::npos);

  world.SetColliderEnabled(trigger, true);
  world.SetPose(ball.body, {});
  // At rest inside the box, the ball can only gain or lose the contact through the enabled flag.
  world.SetVelocity(ball.body, {0, 0, 0});
  // The first step gives enter and stay together, the second only stay.
  EXPECT_EQ(Run(2), "ess");
  world.SetColliderEnabled(trigger, false);
  // The exit comes in the first step after disabling, and only once.
  EXPECT_EQ(Run(2), "x.");
  EXPECT_FALSE(world.IsColliderEnabled(trigger));
}

TEST(ContactEventsTest, LandingReportsOneCollisionEnterAndLiftingOffOneExit) {
  PhysicsWorld world;
  const ColliderHandle floor = AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);
  const auto ball = AddBall(world, 0.5f, {0, 2, 0}, 2);

  std::vector<CollisionContact> enters;
  int exits = 0;
  for (int i = 0; i < 100; ++i) {
    world.Step(kStep);
    // Copied, because the report is different after the next step and these are checked after the
    // loop.
    for (const CollisionContact& contact : world.Contacts().collisionEnter) enters.push_back(contact);
    exits += static_cast<int>(world.Contacts().collisionExit.size());
  }
  ASSERT_EQ(enters.size(), 1u);
  EXPECT_EQ(exits, 0) << "resting on the floor stays one contact";
  EXPECT_EQ(enters[0].colliderA, floor);
  EXPECT_EQ(enters[0].colliderB, ball.collider);
  ASSERT_FALSE(enters[0].points.empty());
  EXPECT_NEAR(enters[0].points[0].point.y, 0.5f, 0.05f);
  // The world's normal points from B to A, so it is -1 here, with the ball as B.
  EXPECT_NEAR(enters[0].points[0].normal.y, -1.0f, 1e-3f) << "from the ball towards the floor";

  world.SetVelocity(ball.body, {0, 8, 0});
  // Ten steps take the ball about 1.4 up, too short a time for it to come back and enter again.
  for (int i = 0; i < 10; ++i) {
    world.Step(kStep);
    exits += static_cast<int>(world.Contacts().collisionExit.size());
    EXPECT_TRUE(world.Contacts().collisionEnter.empty());
  }
  EXPECT_EQ(exits, 1);
}

TEST(ContactEventsTest, DisabledFloorLetsTheBallFallThrough) {
  PhysicsWorld world;
  const ColliderHandle floor = AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);
  world.SetColliderEnabled(floor, false);
  const auto ball = AddBall(world, 0.5f, {0, 2, 0}, 2);
  for (int i = 0; i < 50; ++i) {
    world.Step(kStep);
    EXPECT_TRUE(world.Contacts().collisionEnter.empty());
  }
  // 50 steps drop the ball about 5, from 2 to -3, where the floor would have stopped it at 1.
  EXPECT_LT(world.Pose(ball.body).position.y, -2.0f);
}

TEST(ContactEventsTest, BodyPartsAreReportedAsTheirOwnCollidersInPairOrder) {
  PhysicsWorld world;
  world.SetGravity({0, 0, 0});
  const ColliderHandle far = AddStaticBox(world, {1, 1, 1}, {0, 0, 3}, 11, true);
  const ColliderHandle near = AddStaticBox(world, {1, 1, 1}, {0, 0, -3}, 12, true);
  BodyDesc bodyDesc;
  const BodyHandle body = world.CreateBody(bodyDesc);
  // One description is reused for three colliders, so the order of the changes matters: the offset
  // pose and the trigger flag are set last and apply to the third alone.
  ColliderDesc part;
  part.body = body;
  part.shape = SphereShape{0.5f, {}};
  part.userId = 21;
  // Reaches only 0.5 from the body's centre, so it touches neither box and must not appear in the
  // report.
  const ColliderHandle core = world.CreateCollider(part);
  part.shape = SphereShape{0.5f, {0, 0, 2.5f}};  // reaches into `far`
  part.userId = 22;
  const ColliderHandle front = world.CreateCollider(part);
  part.shape = BoxShape{{1, 1, 1}, {}};
  part.pose.position = {0, 0, -2.5f};  // reaches into `near`, as a trigger following the body
  part.isTrigger = true;
  part.userId = 23;
  const ColliderHandle back = world.CreateCollider(part);

  world.Step(kStep);
  const auto& enters = world.Contacts().triggerEnter;
  // One pair is a solid part in a trigger, the other two triggers meeting each other, and both
  // count. They are listed in the order in which the static boxes were made.
  ASSERT_EQ(enters.size(), 2u);
  EXPECT_EQ(enters[0].colliderA, far);
  EXPECT_EQ(enters[0].colliderB, front);
  EXPECT_EQ(enters[1].colliderA, near);
  EXPECT_EQ(enters[1].colliderB, back);
  EXPECT_EQ(world.BodyOf(core), body);

  // A jump of 10 along x takes all parts clear of both boxes at once.
  world.SetPose(body, {{10, 0, 0}, glm::quat(1, 0, 0, 0)});
  world.Step(kStep);
  EXPECT_EQ(world.Contacts().triggerExit.size(), 2u) << "the attached trigger moved with the body";
}

TEST(ContactEventsTest, StaticAndKinematicSolidsDoNotReportContactsWithEachOther) {
  PhysicsWorld world;
  AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);
  // The slab spans y 0 to 1 and the floor reaches 0.5, so they overlap from the start and only
  // their kinds keep them silent.
  const auto slab = testing_support::AddKinematicBox(world, {2, 1, 2}, {0, 0.5f, 0}, 2);
  world.Step(kStep);
  EXPECT_EQ(Summary(world.Contacts()), ".");
  world.SetColliderTrigger(slab.collider, true);
  world.Step(kStep);
  EXPECT_EQ(Summary(world.Contacts()), "es") << "a kinematic trigger does meet static colliders";
}

}  // namespace
}  // namespace engine
