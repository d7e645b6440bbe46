/*
 * Checks that pausing a physics body stops it and that resuming gives back the motion it had, in
 * 3D and in 2D. Pause moves the velocity and spin into a holder component on the object and makes
 * the body kinematic. Resume copies them back, clears the kinematic flag and removes the holder.
 * The holder's presence is what marks a body as paused, so a Resume without one changes nothing.
 */
#include <gtest/gtest.h>

#include "app/Rigidbody2DExtension.h"
#include "app/RigidbodyExtension.h"
#include "app/Velocity2DTmp.h"
#include "app/VelocityTmp.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using BodyPauseTest = testing_support::EngineFixture;

TEST_F(BodyPauseTest, PauseFreezesAndResumeGivesBackTheMotion) {
  // Without gravity the velocity after the first steps is still exactly (3, 0, 1), so it can be
  // compared exactly.
  engine::Physics::SetGravity({0, 0, 0});
  engine::Object* ball = engine::Object::Create("Ball");
  auto* body = ball->AddComponent<engine::Rigidbody>();
  ball->AddComponent<engine::SphereCollider>();
  body->SetVelocity({3, 0, 1});
  body->SetAngularVelocity({0, 2, 0});
  Advance(0.1);

  RigidbodyExtension::Pause(*body, *ball);
  auto* held = ball->GetComponent<VelocityTmp>();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Velocity(), glm::vec3(3, 0, 1));
  const glm::vec3 heldSpin = held->AngularVelocity();
  // The simulation may have changed the spin slightly by now, so it is compared loosely here.
  // Resume must later return exactly the held value, not 2.
  EXPECT_NEAR(heldSpin.y, 2.0f, 1e-4f);
  EXPECT_TRUE(body->IsKinematic());
  const glm::vec3 pausedAt = ball->GetTransform().Position();
  Advance(0.5);
  EXPECT_EQ(ball->GetTransform().Position(), pausedAt);

  RigidbodyExtension::Resume(*body, *ball);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(body->Velocity(), glm::vec3(3, 0, 1));
  EXPECT_EQ(body->AngularVelocity(), heldSpin);
  // The holder is gone as soon as Resume returns, with no frame in between.
  EXPECT_EQ(ball->GetComponent<VelocityTmp>(), nullptr) << "the holder goes";
  Advance(0.5);
  // Half a second at 3 units per second is 1.5 units.
  EXPECT_NEAR(ball->GetTransform().Position().x, pausedAt.x + 1.5f, 0.1f) << "within two fixed steps";

  body->SetVelocity({7, 0, 0});
  RigidbodyExtension::Resume(*body, *ball);
  // A second Resume must not bring back the old velocity of 3 or stop the body.
  EXPECT_EQ(body->Velocity(), glm::vec3(7, 0, 0)) << "nothing held, nothing changes";
}

TEST_F(BodyPauseTest, The2DPauseHoldsVelocityAndSpinUntilResumed) {
  engine::Object* card = engine::Object::Create("Card");
  auto* body = card->AddComponent<engine::Rigidbody2D>();
  Rigidbody2DExtension::Resume(*body, *card);
  EXPECT_FALSE(body->IsKinematic()) << "resume without a pause does nothing";

  body->SetVelocity({1, 2});
  body->SetAngularVelocity(45);
  Rigidbody2DExtension::Pause(*body, *card);
  auto* held = card->GetComponent<Velocity2DTmp>();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Velocity(), glm::vec2(1, 2));
  EXPECT_EQ(held->AngularVelocity(), 45.0f);
  EXPECT_TRUE(body->IsKinematic());
  Advance(0.5);
  // No time passed between setting the velocity and the pause, so the card has not left the
  // origin.
  EXPECT_EQ(card->GetTransform().Position(), glm::vec3(0.0f));

  // Clearing the body's own values while it is paused proves that Resume takes them from the
  // holder.
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  Rigidbody2DExtension::Resume(*body, *card);
  EXPECT_EQ(body->Velocity(), glm::vec2(1, 2));
  EXPECT_EQ(body->AngularVelocity(), 45.0f);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_EQ(card->GetComponent<Velocity2DTmp>(), nullptr);
}

}  // namespace
}  // namespace game
