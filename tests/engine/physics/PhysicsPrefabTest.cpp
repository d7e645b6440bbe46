/*
 * Checks that physics components take their settings from prefab JSON, and that a 2D body moves
 * its object by its velocities. The first test parses, instantiates, reads the components back and
 * then queries the world, so it covers the stored values as well as the colliders made from them.
 * The second drives the frame loop and reads the transform.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "PhysicsComponentFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"

namespace engine {
namespace {

TEST_F(PhysicsComponentTest, PrefabSetsPhysicsFieldsByName) {
  // Made before the parse, so that errors logged there are counted.
  LogCapture log;
  const auto prefab = PrefabLoader::Parse(nlohmann::json::parse(R"({
    "name": "Ball", "tag": "Player", "position": [0, 5, 0],
    "components": [
      {"type": "Rigidbody", "mass": 2.5, "isKinematic": true, "useGravity": false,
       "velocity": [1, 2, 3], "angularVelocity": [0, 1, 0], "constraints": 116},
      {"type": "SphereCollider", "radius": 0.75, "center": [0, 0.5, 0], "isTrigger": true},
      {"type": "CapsuleCollider", "radius": 0.3, "height": 1.5, "direction": 2, "enabled": false},
      {"type": "BoxCollider", "size": [2, 3, 4]},
      {"type": "Rigidbody2D", "velocity": [4, 5], "angularVelocity": 90, "isKinematic": true}
    ]})"),
                                          "ball.json");
  // Stops the test here, since the prefab is dereferenced below.
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
  Object* ball = Instantiate(*prefab);

  auto* body = ball->GetComponent<Rigidbody>();
  EXPECT_EQ(body->Mass(), 2.5f);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UseGravity());
  EXPECT_EQ(body->Constraints(), 116);
  // The constraints 116 freeze y and all rotation. They come after the velocities in the JSON, yet
  // [1, 2, 3] still loses its 2 and the spin becomes zero.
  EXPECT_EQ(body->Velocity(), glm::vec3(1, 0, 3)) << "the frozen axis holds no velocity";
  EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));
  auto* sphere = ball->GetComponent<SphereCollider>();
  EXPECT_EQ(sphere->Radius(), 0.75f);
  EXPECT_EQ(sphere->Center(), glm::vec3(0, 0.5f, 0));
  EXPECT_TRUE(sphere->IsTrigger());
  auto* capsule = ball->GetComponent<CapsuleCollider>();
  EXPECT_FALSE(capsule->Enabled());
  EXPECT_EQ(capsule->Direction(), 2);
  EXPECT_EQ(capsule->Height(), 1.5f);
  EXPECT_EQ(ball->GetComponent<BoxCollider>()->Size(), glm::vec3(2, 3, 4));
  auto* flat = ball->GetComponent<Rigidbody2D>();
  EXPECT_EQ(flat->Velocity(), glm::vec2(4, 5));
  EXPECT_EQ(flat->AngularVelocity(), 90.0f);

  std::vector<Collider*> found;
  // The sphere's centre is the object's y 5 plus 0.5. The box spans y 3.5 to 6.5 and so holds this
  // point too, and being a trigger does not hide the sphere.
  Physics::OverlapSphere({0, 5.5f, 0}, 0.1f, Physics::kAllLayers, found);
  EXPECT_EQ(found, (std::vector<Collider*>{sphere, ball->GetComponent<BoxCollider>()}))
      << "the disabled capsule is not there";
}

TEST_F(PhysicsComponentTest, Body2DMovesByItsVelocityUnlessKinematic) {
  Object* card = Object::Create("Card");
  auto* body = card->AddComponent<Rigidbody2D>();
  body->SetVelocity({2, -1});
  body->SetAngularVelocity(90);
  Advance(1.0);
  EXPECT_NEAR(card->GetTransform().Position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(card->GetTransform().Position().y, -1.0f, 1e-3f);
  // The angular velocity is in degrees per second: 90 for one second is a quarter turn.
  EXPECT_NEAR(card->GetTransform().EulerAngles().z, 90.0f, 0.05f);

  body->SetIsKinematic(true);
  Advance(1.0);
  // The velocity of 2 is still set from before, so a body that ignored the flag would be at 4.
  EXPECT_NEAR(card->GetTransform().Position().x, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
