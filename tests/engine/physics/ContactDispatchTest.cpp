/*
 * Checks that contacts found by the physics reach the right listeners when objects run in the
 * engine's frame loop. Each test builds objects with the fixture's helpers, adds a ContactLog
 * where it wants to listen, advances time and compares the text collected. After moving a
 * transform the tests advance before they query, so that the colliders have caught up. The later
 * tests also use queries to see where colliders are and which ones take part.
 */
#include <gtest/gtest.h>

#include "PhysicsComponentFixture.h"
#include "engine/scene/SceneObjects.h"

namespace engine {
namespace {

class ContactDispatchTest : public PhysicsComponentTest {
 protected:
  void SetUp() override {
    PhysicsComponentTest::SetUp();
    // The times the tests advance depend on this value: at 25 a fall of 1 m takes about 0.28 s.
    Physics::SetGravity({0, -25, 0});
  }
};

TEST_F(ContactDispatchTest, CollisionEnterAndExitReachBothSidesOnce) {
  Object* floor = Floor("Slab", {0, 0, 0}, {10, 1, 10});
  Object* ball = Ball("Ball", {0, 2, 0});
  auto* ballLog = ball->AddComponent<ContactLog>();
  auto* floorLog = floor->AddComponent<ContactLog>();
  Advance(1.0);

  // The whole list is compared, so a repeated enter or an early exit would fail here too.
  EXPECT_EQ(ballLog->heard, std::vector<std::string>{"Enter:Slab(Floor)"}) << "resting contact enters once";
  EXPECT_EQ(floorLog->heard, std::vector<std::string>{"Enter:Ball(Player)"});
  ASSERT_EQ(ballLog->enterNormals.size(), 1u);
  // Each listener gets the normal pointing towards its own side, so the same contact reads +1 for
  // the ball and -1 for the floor.
  EXPECT_NEAR(ballLog->enterNormals[0].y, 1.0f, 1e-3f) << "normal points from the floor to the ball";
  EXPECT_NEAR(floorLog->enterNormals[0].y, -1.0f, 1e-3f);

  ball->GetComponent<Rigidbody>()->SetVelocity({0, 20, 0});
  // After 0.3 s the ball is about 4.9 up and still in flight, so it cannot have landed again.
  Advance(0.3);
  EXPECT_EQ(ballLog->Count("Exit:Slab(Floor)"), 1);
  EXPECT_EQ(floorLog->Count("Exit:Ball(Player)"), 1);
}

TEST_F(ContactDispatchTest, TriggerEnterAndStayReachListenersOnBothObjects) {
  Physics::SetGravity({0, 0, 0});
  Object* food = Floor("Food", {0, 0, 3}, {1, 1, 1}, "Food");
  food->GetComponent<BoxCollider>()->SetIsTrigger(true);
  Object* ball = Ball("Ball", {0, 0, 0});
  auto* ballLog = ball->AddComponent<ContactLog>();
  auto* foodLog = food->AddComponent<ContactLog>();
  ball->GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  // The ball overlaps the box while its centre is between z 2 and 4, from 0.4 s to 0.8 s at speed
  // 5, so enter, stay and exit all fall within this second.
  Advance(1.0);

  EXPECT_EQ(ballLog->Count("TriggerEnter:Food(Food)"), 1);
  EXPECT_EQ(foodLog->Count("TriggerEnter:Ball(Player)"), 1);
  EXPECT_GE(ballLog->Count("TriggerStay:Food(Food)"), 5);
  EXPECT_EQ(ballLog->Count("TriggerStay:Food(Food)"), foodLog->Count("TriggerStay:Ball(Player)"));
  EXPECT_EQ(ballLog->Count("TriggerExit:Food(Food)"), 1);
  EXPECT_EQ(ballLog->Count("Enter:Food(Food)"), 0) << "a trigger never collides";
  EXPECT_NEAR(ball->GetComponent<Rigidbody>()->Velocity().z, 5.0f, 1e-4f);
}

TEST_F(ContactDispatchTest, DisablingAColliderEndsItsContactAndTakesItOut) {
  Object* floor = Floor("Slab", {0, 0, 0}, {10, 1, 10});
  Object* ball = Ball("Ball", {0, 1.2f, 0});
  auto* ballLog = ball->AddComponent<ContactLog>();
  Advance(0.5);
  ASSERT_EQ(ballLog->heard, std::vector<std::string>{"Enter:Slab(Floor)"});

  floor->GetComponent<BoxCollider>()->SetEnabled(false);
  // The exit is looked for after frames have run, not straight after the collider is switched off.
  AdvanceFrames(2);
  EXPECT_EQ(ballLog->Count("Exit:Slab(Floor)"), 1) << "the disabled collider is still named";
  std::vector<Collider*> found;
  // The ball's centre is near y 1, so its lower half reaches into the query sphere, which also
  // covers the slab.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, Physics::kAllLayers, found), 1u) << "only the ball";
  Advance(0.5);
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f) << "falls through";

  floor->GetComponent<BoxCollider>()->SetEnabled(true);
  // No time passes after the collider is switched on, so queries must find it at once. The ball
  // has fallen far below this small sphere.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f, Physics::kAllLayers, found), 1u);
  EXPECT_EQ(found[0], floor->GetComponent<BoxCollider>());
}

TEST_F(ContactDispatchTest, HidingAnObjectInsideItsCallbackIsSafe) {
  // What the player does to a block it hits: the block goes in the middle of the dispatch.
  struct HideOnHit : Component, CollisionListener {
    // GetObject() gives the other party of the collision, so the ball hides the block and not
    // itself.
    void OnCollisionEnter(const Collision& collision) override { collision.GetObject().SetActive(false); }
  };
  // The ball is made first, so it hears the contact first.
  Object* ball = Ball("Ball", {0, 1.2f, 0});
  ball->AddComponent<HideOnHit>();
  Object* block = Floor("Block", {0, 0, 0}, {10, 1, 10}, "Block");
  auto* blockLog = block->AddComponent<ContactLog>();
  Advance(0.6);
  EXPECT_FALSE(block->ActiveSelf());
  EXPECT_TRUE(blockLog->heard.empty()) << "a listener switched off before its turn hears nothing";
  EXPECT_LT(ball->GetTransform().Position().y, 0.0f);
}

TEST_F(ContactDispatchTest, ChildColliderIsPartOfTheBodyAndReportsToItsObject) {
  Floor("Slab", {0, 0, 0}, {10, 1, 10});
  Object* ball = Object::Create("Ball");
  ball->GetTransform().SetPosition({0, 3, 0});
  // With rotation frozen, the body cannot tip over its offset sphere and stays straight above it.
  ball->AddComponent<Rigidbody>()->SetConstraints(kFreezeRotation);
  auto* rootLog = ball->AddComponent<ContactLog>();
  Object* part = Object::Create("Part");
  part->GetTransform().SetParent(&ball->GetTransform());
  part->GetTransform().SetLocalPosition({0, -1, 0});
  auto* sphere = part->AddComponent<SphereCollider>();
  auto* partLog = part->AddComponent<ContactLog>();
  Advance(1.5);

  EXPECT_EQ(sphere->AttachedRigidbody(), ball->GetComponent<Rigidbody>());
  // The floor top at 0.5, a radius of 0.5 and the part's offset of 1 add up to 2.0.
  EXPECT_NEAR(ball->GetTransform().Position().y, 2.0f, 0.05f) << "the part below the body lands";
  // One contact is told to both the object with the body and the child with the collider, once
  // each.
  EXPECT_EQ(rootLog->heard, std::vector<std::string>{"Enter:Slab(Floor)"});
  EXPECT_EQ(partLog->heard, std::vector<std::string>{"Enter:Slab(Floor)"});

  DestroyImmediate(ball->GetComponent<Rigidbody>());
  EXPECT_EQ(sphere->AttachedRigidbody(), nullptr) << "left static where it is";
  std::vector<Collider*> found;
  // The sphere stays centred at y 1, and the slab's top at 0.5 is out of this query's reach.
  ASSERT_EQ(Physics::OverlapSphere({0, 1.0f, 0}, 0.1f, Physics::kAllLayers, found), 1u);
  EXPECT_EQ(found[0], sphere);
}

TEST_F(ContactDispatchTest, QueriesNameTheCollidersOnTheirLayers) {
  Object* near = Floor("Near", {0, 0, 5}, {1, 1, 1});
  Object* far = Floor("Far", {0, 0, 10}, {1, 1, 1});
  // Set after the collider was made, so the query must use the object's present layer.
  far->SetLayer(8);
  Advance(0.05);

  std::vector<Collider*> found;
  found.reserve(8);
  // The query spans z 4.5 to 10.5, which takes in both boxes.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3.0f, Physics::kAllLayers, found), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3.0f, 1u << 8, found), 1u) << "the object's layer counts";
  EXPECT_EQ(found[0]->GetObject().Name(), "Far");

  // The direction has length 2, yet the distance is 4.5, the gap to the near face: distances do
  // not scale with the direction.
  const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, 20.0f);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider, near->GetComponent<Collider>());
  EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
  // A reach of 4 stops short of the face at 4.5.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f).has_value());
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f, 1u << 3).has_value());
}

// Still colliders are left alone between moves: a move of any ancestor, even one already made
// before the collider looked again, still carries the collider (and the box the queries and
// contacts use) along.
TEST_F(ContactDispatchTest, StillColliderFollowsEveryMoveOfItsAncestors) {
  Object* rig = Object::Create("Rig");
  Object* arm = Object::Create("Arm");
  arm->GetTransform().SetParent(&rig->GetTransform(), false);
  Object* block = Floor("Block", {0, 0, 5}, {1, 1, 1});
  block->GetTransform().SetParent(&arm->GetTransform(), true);
  Advance(0.05);
  const auto hitAt = [](glm::vec3 origin) { return Physics::Raycast(origin, {0, 0, 1}, 20.0f); };
  ASSERT_TRUE(hitAt({0, 0, 0}).has_value());

  rig->GetTransform().SetPosition({3, 0, 0});
  // Both moves must add up: the block goes from (0, 0, 5) to (3, 2, 5).
  arm->GetTransform().SetLocalPosition({0, 2, 0});  // a second move before the next step
  Advance(0.05);
  EXPECT_FALSE(hitAt({0, 0, 0}).has_value()) << "the old place is empty";
  ASSERT_TRUE(hitAt({3, 2, 0}).has_value());
  EXPECT_NEAR(hitAt({3, 2, 0})->distance, 4.5f, 1e-3f);

  Advance(0.1);  // nothing moved: it stays found where it is
  EXPECT_TRUE(hitAt({3, 2, 0}).has_value());
  rig->GetTransform().SetLocalScale({1, 1, 2});
  Advance(0.05);
  ASSERT_TRUE(hitAt({3, 2, 0}).has_value());
  // The centre goes from z 5 to 10 and the half depth from 0.5 to 1, so the front face is at 9.
  EXPECT_NEAR(hitAt({3, 2, 0})->distance, 9.0f, 1e-3f) << "scaled from the rig: twice as far and twice as deep";
  // The block's top is at y 2.5, so the ball falls from 4 to 3 and lands in about 0.28 s.
  auto* log = Ball("Ball", {3, 4, 10})->AddComponent<ContactLog>();
  Advance(0.5);
  EXPECT_EQ(log->Count("Enter:Block(Floor)"), 1) << "a body still lands on it at its new place";
}

}  // namespace
}  // namespace engine
