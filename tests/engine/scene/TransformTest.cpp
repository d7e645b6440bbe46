/*
 * Checks transform maths and parenting against fixed expected values. Angles are in degrees,
 * forward is +z, and a yaw of 90 turns +z to +x and +x to -z, which the expected positions rely
 * on. SetParent keeps the world placement by default and the local values when false is passed; a
 * refused move logs an error and leaves the parent as it was.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/scene/Object.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

using TransformTest = testing_support::EngineFixture;

// A failure is reported at the lines in here, so the label is what tells which of the caller's
// comparisons went wrong.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

// For {30, 45, 60}, x and z of forward are both cos 30 times 0.7071 = 0.61237 and y is -sin 30 =
// -0.5; the roll of 60 has no effect. The last case shows that 270 comes back as 270, not as -90.
TEST_F(TransformTest, EulerAnglesRoundTripAndMatchTheAxes) {
  const struct {
    glm::vec3 euler;
    glm::vec3 forward;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 1}},
      {{0, 90, 0}, {1, 0, 0}},
      {{0, 180, 0}, {0, 0, -1}},
      {{90, 0, 0}, {0, -1, 0}},
      {{30, 45, 60}, {0.61237f, -0.5f, 0.61237f}},
      {{0, 0, 270}, {0, 0, 1}},
  };
  Object* object = Object::Create();
  for (const auto& c : cases) {
    object->GetTransform().SetLocalEulerAngles(c.euler);
    ExpectNear(object->GetTransform().LocalEulerAngles(), c.euler, "euler");
    ExpectNear(object->GetTransform().Forward(), c.forward, "forward");
  }
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalValues) {
  Object* parent = Object::Create("Parent");
  Transform& p = parent->GetTransform();
  p.SetPosition({10, 0, 0});
  p.SetEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});

  Transform& kept = Object::Create("Kept")->GetTransform();
  kept.SetPosition({1, 2, 3});
  // To stay at (1, 2, 3), the offset (-9, 2, 3) from the parent is turned back by 90 degrees and
  // halved, which gives a local position of (-1.5, 1, -4.5) and a local scale of 0.5.
  kept.SetParent(&p);
  ExpectNear(kept.Position(), {1, 2, 3}, "world position kept");
  ExpectNear(kept.LossyScale(), {1, 1, 1}, "world scale kept");
  ExpectNear(kept.EulerAngles(), {0, 0, 0}, "world rotation kept");

  Transform& local = Object::Create("Local")->GetTransform();
  local.SetLocalPosition({1, 0, 0});
  local.SetParent(&p, false);
  ExpectNear(local.LocalPosition(), {1, 0, 0}, "local kept");
  // The local (1, 0, 0) is doubled to (2, 0, 0), turned to (0, 0, -2) and then moved by the
  // parent's (10, 0, 0).
  ExpectNear(local.Position(), {10, 0, -2}, "world follows the parent");
  ExpectNear(p.InverseTransformPoint(local.Position()), {1, 0, 0}, "inverse");
  ExpectNear(p.TransformDirection({0, 0, 1}), {1, 0, 0}, "direction ignores scale");
}

TEST_F(TransformTest, WorldPlacementFollowsEveryAncestorChangeAfterItWasRead) {
  Transform& root = Object::Create("Root")->GetTransform();
  Transform& middle = Object::Create("Middle")->GetTransform();
  Transform& leaf = Object::Create("Leaf")->GetTransform();
  middle.SetParent(&root, false);
  leaf.SetParent(&middle, false);
  leaf.SetLocalPosition({1, 0, 0});
  // Reading between the changes matters: a world value kept from an earlier read would show up as
  // stale in the next check.
  ExpectNear(leaf.Position(), {1, 0, 0}, "before any move");

  root.SetLocalPosition({0, 5, 0});
  ExpectNear(leaf.Position(), {1, 5, 0}, "root moved");
  middle.SetLocalScale({3, 3, 3});
  ExpectNear(leaf.Position(), {3, 5, 0}, "middle scaled");
  root.SetLocalEulerAngles({0, 90, 0});
  // The leaf sat 3 along the root's x axis, which now points to -z; the root's height of 5 is
  // added after the turn.
  ExpectNear(leaf.Position(), {0, 5, -3}, "root turned");

  leaf.SetParent(nullptr, false);
  ExpectNear(leaf.Position(), {1, 0, 0}, "detached keeps its local values");
  leaf.SetParent(&middle, false);
  ExpectNear(leaf.Position(), {0, 5, -3}, "re-attached");
}

TEST_F(TransformTest, FindFollowsPathsAndCyclesAreRefused) {
  Transform& root = Object::Create("Root")->GetTransform();
  Transform& rig = Object::Create("Rig")->GetTransform();
  Transform& camera = Object::Create("Camera")->GetTransform();
  rig.SetParent(&root);
  camera.SetParent(&rig);
  EXPECT_EQ(root.Find("Rig/Camera"), &camera);
  EXPECT_EQ(root.Find("Rig"), &rig);
  EXPECT_EQ(root.Find("Camera"), nullptr) << "only direct children by name";
  EXPECT_EQ(root.Find("Rig/Missing"), nullptr);

  LogCapture log;
  // The camera is the root's grandchild, so this move would close a loop; the root must stay a
  // root and the camera keep its place.
  root.SetParent(&camera);
  EXPECT_EQ(root.Parent(), nullptr);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_EQ(camera.SiblingIndex(), 0u);

  std::unique_ptr<Object> templateRoot = Object::CreateTemplate("Template");
  std::unique_ptr<Object> otherTemplate = Object::CreateTemplate("Other");
  // A template is refused even under another template here; PrefabTest builds template trees with
  // AdoptChild instead.
  templateRoot->GetTransform().SetParent(&otherTemplate->GetTransform());
  templateRoot->GetTransform().SetParent(&root);
  EXPECT_EQ(templateRoot->GetTransform().Parent(), nullptr);
  // One error comes from the cycle and two from the template's refused moves.
  EXPECT_EQ(log.CountAt(LogLevel::Error), 3) << "templates and scene objects do not mix";
  EXPECT_EQ(&camera.Root(), &root);
}

TEST_F(TransformTest, DeactivatedParentHidesChildrenFromTheHierarchy) {
  Object* parent = Object::Create("Parent");
  Object* child = Object::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  // With no parent left, only the child's own flag counts, and that was never switched off.
  child->GetTransform().SetParent(nullptr);
  EXPECT_TRUE(child->ActiveInHierarchy()) << "moving out of the inactive parent wakes it";
}

}  // namespace
}  // namespace engine
