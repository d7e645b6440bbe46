/*
 * Clones object trees and single components and compares the result with the original. The Wiring
 * component supplies plain fields, a curve and references, and tells the engine through Visit()
 * which of them to copy. The tests then follow the references, which must lead to the clone's own
 * parts when the target is inside the tree and stay as they are when it is outside. Placement
 * under a parent is checked for both forms of Instantiate.
 */
#include "engine/scene/Instantiate.h"

#include <gtest/gtest.h>

#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using InstantiateTest = testing_support::EngineFixture;

class Wiring : public Component {
 public:
  int count = 0;
  std::string label;
  AnimationCurve curve;
  Ref<Object> inside;
  Ref<Object> outside;
  std::vector<Ref<Wiring>> peers;
  int runtimeOnly = 0;
  int awakenings = 0;

  void Awake() override { ++awakenings; }
  // Only fields named here are copied to a clone. A new field that should survive cloning must be
  // added, while runtimeOnly and awakenings are left out on purpose to show the difference.
  void Visit(FieldVisitor& visitor) override {
    visitor.Field("count", count);
    visitor.Field("label", label);
    visitor.Field("curve", curve);
    visitor.Field("inside", inside);
    visitor.Field("outside", outside);
    visitor.Field("peers", peers);
  }
};

TEST_F(InstantiateTest, CloneCopiesFieldsAndRemapsReferencesInsideTheTree) {
  Object* outsider = Object::Create("Outsider");
  Object* original = Object::Create("Original");
  original->SetTag("Food");
  original->SetLayer(10);
  Object* child = Object::Create("Child");
  child->GetTransform().SetParent(&original->GetTransform());
  child->GetTransform().SetLocalPosition({0, 1, 2});
  auto* rootWiring = original->AddComponent<Wiring>();
  auto* childWiring = child->AddComponent<Wiring>();
  childWiring->SetEnabled(false);
  rootWiring->count = 7;
  rootWiring->label = "seven";
  rootWiring->curve = AnimationCurve::Linear(0, 0, 1, 2);
  rootWiring->inside = child;
  rootWiring->outside = outsider;
  // The list points at the child's component and at its own, so remapping has to work for
  // components, inside a vector and for a reference to itself.
  rootWiring->peers = {childWiring, rootWiring};
  rootWiring->runtimeOnly = 99;

  Object* clone = Instantiate(*original);
  ASSERT_NE(clone, original);
  EXPECT_EQ(clone->Name(), "Original(Clone)");
  EXPECT_EQ(clone->Tag(), "Food");
  EXPECT_EQ(clone->Layer(), 10);
  Transform* cloneChild = clone->GetTransform().Find("Child");
  ASSERT_NE(cloneChild, nullptr);
  EXPECT_EQ(cloneChild->LocalPosition(), glm::vec3(0, 1, 2));

  auto* copy = clone->GetComponent<Wiring>();
  auto* childCopy = cloneChild->GetObject().GetComponent<Wiring>();
  EXPECT_EQ(copy->count, 7);
  EXPECT_EQ(copy->label, "seven");
  // The line runs from (0, 0) to (1, 2), so its value at 0.5 is 1.
  EXPECT_FLOAT_EQ(copy->curve.Evaluate(0.5f), 1.0f);
  EXPECT_EQ(copy->inside.Get(), &cloneChild->GetObject()) << "inside the tree: the clone's own";
  EXPECT_EQ(copy->outside.Get(), outsider) << "outside the tree: unchanged";
  ASSERT_EQ(copy->peers.size(), 2u);
  EXPECT_EQ(copy->peers[0].Get(), childCopy);
  EXPECT_EQ(copy->peers[1].Get(), copy);
  EXPECT_EQ(copy->runtimeOnly, 0) << "only serialised fields are copied";
  EXPECT_FALSE(childCopy->Enabled());
  // The counter is not copied, so the 1 comes from the clone's own Awake().
  EXPECT_EQ(copy->awakenings, 1) << "the clone wakes inside Instantiate";
  EXPECT_EQ(rootWiring->inside.Get(), child) << "the original is untouched";
}

TEST_F(InstantiateTest, CloneGoesUnderTheParentAtTheGivenPlace) {
  Object* original = Object::Create("Piece");
  original->GetTransform().SetLocalPosition({5, 0, 0});
  Object* holder = Object::Create("Holder");
  holder->GetTransform().SetPosition({0, 10, 0});

  Object* underParent = Instantiate(*original, &holder->GetTransform());
  EXPECT_EQ(underParent->GetTransform().Parent(), &holder->GetTransform());
  // The piece keeps its local (5, 0, 0), and the holder's (0, 10, 0) is added to it.
  EXPECT_EQ(underParent->GetTransform().Position(), glm::vec3(5, 10, 0)) << "local values kept";

  Object* placed = Instantiate(*original, {1, 2, 3}, QuaternionFromEuler({0, 90, 0}), &holder->GetTransform());
  // Here the position is meant in world space: taken as local to the holder, y would come out as
  // 12.
  EXPECT_EQ(placed->GetTransform().Position(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(placed->GetTransform().EulerAngles().y, 90.0f, 1e-3);

  Wiring* wiring = original->AddComponent<Wiring>();
  wiring->count = 3;
  // Given a component, Instantiate returns the matching component of the clone and not its object.
  Wiring* cloned = Instantiate(*wiring);
  EXPECT_NE(cloned, wiring);
  EXPECT_EQ(cloned->count, 3);
}

}  // namespace
}  // namespace engine
