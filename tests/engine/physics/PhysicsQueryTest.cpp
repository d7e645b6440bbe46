/*
 * Checks what a physics world answers to sphere overlaps and raycasts: which colliders, on which
 * layers and at what distance. The same queries then measure colliders after a change of scale, a
 * ray finding the face and small spheres confirming where it ends. Most tests query without a step
 * in between, so a collider must count as soon as it is made, switched off or resized. The last
 * test covers arguments that are refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsBuilders.h"

namespace engine {
namespace {

using testing_support::AddBall;
using testing_support::AddStaticBox;

// A mask has one bit per layer, so all ones lets layers 0 to 31 through.
constexpr std::uint32_t kAllLayers = ~0u;

TEST(PhysicsQueryTest, OverlapSphereFindsCollidersReachingIntoItOnTheMaskedLayers) {
  PhysicsWorld world;
  AddStaticBox(world, {1, 1, 1}, {3.4f, 0, 0}, 1);                // face 2.9 away: inside radius 3
  AddStaticBox(world, {1, 1, 1}, {3.6f, 0, 0}, 2);                // face 3.1 away: outside
  AddStaticBox(world, {1, 1, 1}, {0, 0, 2.5f}, 3, true);          // a trigger counts
  AddStaticBox(world, {1, 1, 1}, {0, 0, -2.5f}, 4, false, 5);     // layer 5
  AddBall(world, 0.5f, {0, 3.4f, 0}, 5);                          // a body's collider
  AddStaticBox(world, {1, 1, 1}, {2.2f, 2.2f, 0}, 6);             // box reach: corner at 2.4 from centre
  const ColliderHandle disabled = AddStaticBox(world, {1, 1, 1}, {0, -2, 0}, 7);
  world.SetColliderEnabled(disabled, false);

  std::vector<PhysicsUserId> found;
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 3.0f, kAllLayers, found), 5u);
  // Ids come in the order in which the colliders were made. Collider 7 is well within reach and
  // missing only because it is disabled.
  EXPECT_EQ(found, (std::vector<PhysicsUserId>{1, 3, 4, 5, 6}));

  // Five ids fit before, so the four of the next query need no new memory and the address must
  // stay the same.
  const PhysicsUserId* storage = found.data();
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 3.0f, kAllLayers & ~(1u << 5), found), 4u);
  EXPECT_EQ(found, (std::vector<PhysicsUserId>{1, 3, 5, 6}));
  EXPECT_EQ(found.data(), storage) << "the caller's buffer is reused";

  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 3.0f, 1u << 5, found), 1u);
  EXPECT_EQ(world.OverlapSphere({50, 0, 0}, 3.0f, kAllLayers, found), 0u);
  // A query that finds nothing empties the list rather than leaving the previous ids in it.
  EXPECT_TRUE(found.empty());
}

TEST(PhysicsQueryTest, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
  PhysicsWorld world;
  AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);                 // top at y 0.5
  AddStaticBox(world, {2, 1, 2}, {0, 3, 0}, 2, false, 4);         // bottom at y 2.5, layer 4

  // The direction has length 2, but the distance is in world units: from y 10 down to the upper
  // box's top at 3.5 is 6.5.
  const auto hit = world.Raycast({0, 10, 0}, {0, -2, 0}, 20, kAllLayers);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->userId, 2u);
  EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
  EXPECT_NEAR(hit->point.y, 3.5f, 1e-3f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);

  // With layer 4 masked out the ray passes through the upper box and stops at the lower one's top,
  // 10 - 0.5 = 9.5.
  const auto below = world.Raycast({0, 10, 0}, {0, -1, 0}, 20, ~(1u << 4));
  ASSERT_TRUE(below.has_value());
  EXPECT_EQ(below->userId, 1u);
  EXPECT_NEAR(below->distance, 9.5f, 1e-3f);

  EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, 6.0f, kAllLayers).has_value()) << "out of reach";
  EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, 0, 0}, 20, kAllLayers).has_value()) << "no direction";
}

TEST(PhysicsQueryTest, ColliderSizeFollowsTheObjectScale) {
  struct Case {
    ColliderShape shape;
    glm::vec3 scale;
    float reachAlongX;  // from the collider's origin
  };
  // The reaches follow from half sizes. The wide box gives 0.5 * 3 = 1.5, and the mirrored one has
  // its centre at -1 and a half width of 1, so it ends at 0. The sphere takes 0.5 * 4 = 2 although
  // its x scale is 1. The capsule along X has a half height of 2, doubled to 4, while the upright
  // one only widens its radius to 1.
  const Case cases[] = {
      {BoxShape{{1, 1, 1}, {}}, {3, 1, 1}, 1.5f},
      {BoxShape{{1, 1, 1}, {0.5f, 0, 0}}, {-2, 1, 1}, 0.0f},       // mirrored: centre moves to -1
      {SphereShape{0.5f, {}}, {1, 4, 1}, 2.0f},                     // the largest axis wins
      {CapsuleShape{0.5f, 4.0f, CapsuleDirection::X, {}}, {2, 1, 1}, 4.0f},
      {CapsuleShape{0.5f, 4.0f, CapsuleDirection::Y, {}}, {2, 1, 1}, 1.0f},
  };
  for (const Case& c : cases) {
    PhysicsWorld world;
    ColliderDesc desc;
    desc.shape = c.shape;
    desc.userId = 1;
    const ColliderHandle collider = world.CreateCollider(desc);
    // Through a size it no longer has: the shape resizes from what it was, not from scratch.
    world.SetColliderScale(collider, c.scale * 0.5f);
    world.SetColliderScale(collider, c.scale);

    const auto hit = world.Raycast({20, 0, 0}, {-1, 0, 0}, 40, kAllLayers);
    ASSERT_TRUE(hit.has_value()) << c.reachAlongX;
    // The ray comes from x 20 towards the origin, so 20 less the distance is the x of the
    // outermost surface.
    EXPECT_NEAR(20.0f - hit->distance, c.reachAlongX, 1e-3f);
    std::vector<PhysicsUserId> found;
    // Both spheres are centred 0.05 beyond the surface, so a radius of 0.04 must miss it and 0.06
    // must reach it.
    EXPECT_EQ(world.OverlapSphere({c.reachAlongX + 0.05f, 0, 0}, 0.04f, kAllLayers, found), 0u) << c.reachAlongX;
    EXPECT_EQ(world.OverlapSphere({c.reachAlongX + 0.05f, 0, 0}, 0.06f, kAllLayers, found), 1u) << c.reachAlongX;
  }
}

TEST(PhysicsQueryTest, BoxSquashedToNothingComesBackToItsSize) {
  PhysicsWorld world;
  ColliderDesc desc;
  desc.shape = BoxShape{{1, 1, 1}, {}};
  const ColliderHandle box = world.CreateCollider(desc);
  world.SetColliderScale(box, {0.001f, 1, 1});
  // The sliver is only 0.0005 wide to each side, so a ray at x 0.1 passes it, though it would hit
  // the unscaled box.
  EXPECT_FALSE(world.Raycast({0.1f, 0, 5}, {0, 0, -1}, 10, kAllLayers).has_value()) << "squashed to a sliver";
  world.SetColliderScale(box, {3, 1, 1});
  const auto hit = world.Raycast({20, 0, 0}, {-1, 0, 0}, 40, kAllLayers);
  ASSERT_TRUE(hit.has_value());
  // Half of 1, times 3: the scale applies to the size the box was made with, not to the sliver.
  EXPECT_NEAR(20.0f - hit->distance, 1.5f, 1e-3f);
}

TEST(PhysicsQueryTest, BodyColliderGrowingAndShrinkingStepByStepRestsOnItsCurrentSize) {
  PhysicsWorld world;
  AddStaticBox(world, {10, 1, 10}, {0, 0, 0}, 1);
  const auto ball = AddBall(world, 0.5f, {0, 4, 0}, 2);
  float from = 1.0f;
  for (const float size : {2.5f, 1.2f}) {
    SCOPED_TRACE(size);
    for (int i = 1; i <= 150; ++i) {
      // The scale moves evenly for 50 steps and then holds for 100, so the ball can settle.
      // Growing from 1 to 2.5, it is 1.75 at step 25.
      world.SetColliderScale(ball.collider, glm::vec3(from + (size - from) * std::min(1.0f, i / 50.0f)));
      world.Step(0.02f);
    }
    from = size;
    // Floor top plus scaled radius: 1.75 for size 2.5 and 1.1 for 1.2.
    EXPECT_NEAR(world.Pose(ball.body).position.y, 0.5f + 0.5f * size, 0.02f);
    std::vector<PhysicsUserId> found;
    // The ball's top is at 0.5 + size. A query of radius 0.1 centred 0.05 above it touches the
    // ball, and one 0.15 above does not.
    EXPECT_EQ(world.OverlapSphere({0, 0.5f + size + 0.05f, 0}, 0.1f, kAllLayers, found), 1u);
    EXPECT_EQ(world.OverlapSphere({0, 0.5f + size + 0.15f, 0}, 0.1f, kAllLayers, found), 0u);
  }
}

TEST(PhysicsQueryTest, BadArgumentsAreRefusedClearly) {
  PhysicsWorld world;
  ColliderDesc desc;
  // The first value past the 32 bits of a layer mask.
  desc.layer = 32;
  EXPECT_THROW(world.CreateCollider(desc), std::invalid_argument);
  // Put back to a valid layer, so that the next refusal can only come from the shape.
  desc.layer = 0;
  desc.shape = SphereShape{-1.0f, {}};
  EXPECT_THROW(world.CreateCollider(desc), std::invalid_argument);
  BodyDesc body;
  body.mass = 0.0f;
  EXPECT_THROW(world.CreateBody(body), std::invalid_argument);

  const auto ball = AddBall(world, 0.5f, {0, 0, 0}, 1);
  world.DestroyBody(ball.body);
  // The handle of a destroyed body is refused, while the collider's handle stays good until it is
  // destroyed itself.
  EXPECT_THROW(world.Pose(ball.body), std::invalid_argument);
  EXPECT_EQ(world.BodyOf(ball.collider), BodyHandle{}) << "its collider stays, as a static one";
  world.DestroyCollider(ball.collider);
  EXPECT_THROW(world.SetColliderEnabled(ball.collider, false), std::invalid_argument);

  LogCapture log;
  // A step of zero is logged and does not throw, unlike the bad arguments above.
  world.Step(0.0f);
  EXPECT_TRUE(log.Contains("PhysicsWorld: step of 0 s refused, it must be positive"));
}

}  // namespace
}  // namespace engine
