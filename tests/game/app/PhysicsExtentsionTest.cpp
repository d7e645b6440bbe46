/*
 * Checks that the raycast helper returns the same result as a physics query and also leaves a
 * coloured debug line. One ray hits a wall and one misses, then time is advanced to see the lines
 * expire.
 */
#include "app/PhysicsExtentsion.h"

#include <gtest/gtest.h>

#include "engine/core/DebugLines.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using PhysicsExtentsionTest = testing_support::EngineFixture;

constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

TEST_F(PhysicsExtentsionTest, DrawsBlueToTheHitAndGreenAlongAMissForOneSecond) {
  engine::Object* wall = engine::Object::Create("Wall");
  wall->GetTransform().SetPosition({0, 0, 10});
  auto* box = wall->AddComponent<engine::BoxCollider>();

  const auto hit = PhysicsExtentsion::RaycastAndDraw(engine::Ray{{0, 0, 0}, {0, 0, 1}}, 20.0f,
                                                     engine::Physics::kAllLayers);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, box);
  const auto miss = PhysicsExtentsion::RaycastAndDraw({0, 0, 0}, {0, 1, 0}, 5.0f, engine::Physics::kAllLayers);
  EXPECT_FALSE(miss.has_value());

  const auto& lines = engine::DebugLines::Current();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, kBlue);
  // The wall is centred at z = 10 and its box is 1 thick, so the ray stops at the near face, 9.5.
  EXPECT_NEAR(lines[0].to.z, 9.5f, 1e-3f);
  EXPECT_EQ(lines[1].color, kGreen);
  // A miss is drawn to its full length: 5 units straight up from the origin.
  EXPECT_EQ(lines[1].to, glm::vec3(0, 5, 0));

  // At 0.9 s both lines remain; another 0.2 s makes 1.1 s, past their one-second life.
  Advance(0.9);
  EXPECT_EQ(engine::DebugLines::Current().size(), 2u);
  Advance(0.2);
  EXPECT_TRUE(engine::DebugLines::Current().empty());
}

}  // namespace
}  // namespace game
