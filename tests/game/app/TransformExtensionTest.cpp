/*
 * Checks the transform helpers for single-axis changes, rotation, 2D facing and child listing. The
 * axis and rotation tests use a child under a moved and scaled parent, so a helper that mixed up
 * local and world space would give a different number. Rotations and positions are compared within
 * a small tolerance, as they pass through floating-point conversions.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/TransformExtension.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

using engine::Transform;
using T = TransformExtension;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << what;
}

class TransformExtensionTest : public testing_support::EngineFixture {
 protected:
  // A child at local (1, 2, 4), scale (1, 2, 3), under a parent moved to (10, 0, 0) and scaled 2,
  // so local and world values differ.
  Transform& Child() {
    engine::Object* parent = engine::Object::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    engine::Object* child = engine::Object::Create("Child");
    // False keeps the local values as they are instead of preserving the world placement, so the
    // numbers set next are relative to the parent.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    child->GetTransform().SetLocalPosition({1, 2, 4});
    child->GetTransform().SetLocalScale({1, 2, 3});
    return child->GetTransform();
  }
};

TEST_F(TransformExtensionTest, SettersAndAddersChangeOnlyTheirAxis) {
  struct Case {
    const char* what;
    std::function<void(Transform&)> change;
    std::function<glm::vec3(const Transform&)> read;
    glm::vec3 expected;
  };
  const auto local = [](const Transform& t) { return t.LocalPosition(); };
  const auto world = [](const Transform& t) { return t.Position(); };
  const auto scale = [](const Transform& t) { return t.LocalScale(); };
  // The child starts at world (12, 4, 8): the parent's 10 plus 2 * 1, then 2 * 2 and 2 * 4. Adding
  // (1, 1, 1) in world space therefore gives (13, 5, 9). Adding 2 to world x moves local x by only
  // 1, from 1 to 2, because the parent's scale is 2.
  const std::vector<Case> cases = {
      {"SetLocalPositionX", [](Transform& t) { T::SetLocalPositionX(t, 3); }, local, {3, 2, 4}},
      {"SetLocalPositionY", [](Transform& t) { T::SetLocalPositionY(t, -1); }, local, {1, -1, 4}},
      {"AddLocalPositionY", [](Transform& t) { T::AddLocalPositionY(t, 0.5f); }, local, {1, 2.5f, 4}},
      {"SetLocalPosition", [](Transform& t) { T::SetLocalPosition(t, 7, 8, 9); }, local, {7, 8, 9}},
      {"SetPositionZ", [](Transform& t) { T::SetPositionZ(t, 0); }, world, {12, 4, 0}},
      {"AddPosition", [](Transform& t) { T::AddPosition(t, 1, 1, 1); }, world, {13, 5, 9}},
      {"AddPositionX keeps local in step", [](Transform& t) { T::AddPositionX(t, 2); }, local, {2, 2, 4}},
      {"SetLocalScaleY", [](Transform& t) { T::SetLocalScaleY(t, 5); }, scale, {1, 5, 3}},
      {"SetLocalScaleZ", [](Transform& t) { T::SetLocalScaleZ(t, 0.5f); }, scale, {1, 2, 0.5f}},
      {"AddLocalScale", [](Transform& t) { T::AddLocalScale(t, 1, 1, 1); }, scale, {2, 3, 4}},
  };
  for (const Case& c : cases) {
    // Each case gets a new child, so changes do not build up from one row to the next.
    Transform& t = Child();
    c.change(t);
    ExpectNear(c.read(t), c.expected, c.what);
  }
}

TEST_F(TransformExtensionTest, EulerSettersTurnAboutOneAxis) {
  Transform& t = Child();
  T::SetLocalEulerAngleZ(t, 30);
  ExpectNear(t.LocalEulerAngles(), {0, 0, 30}, "SetLocalEulerAngleZ");
  // The adder works on the angle left by the setter above: 30 + 15 is 45.
  T::AddLocalEulerAngleZ(t, 15);
  ExpectNear(t.LocalEulerAngles(), {0, 0, 45}, "AddLocalEulerAngleZ");
  // Sets all three axes at once, so the 45 degrees about z from the previous step must be gone.
  T::SetEulerAngles(t, 0, 90, 0);
  ExpectNear(t.EulerAngles(), {0, 90, 0}, "SetEulerAngles");
  T::AddEulerAngleY(t, -45);
  ExpectNear(t.EulerAngles(), {0, 45, 0}, "AddEulerAngleY");
}

// The turn about z is the angle of the direction to the target less the offset of the forward
// axis, which is 90 for up and 0 for right. From (10, 0, 0) the target (11, 1, 0) lies at 45
// degrees, and with a right-facing forward nothing is taken off. Straight below is -90, which
// reads back as 270.
TEST_F(TransformExtensionTest, LookAt2DFacesTheTargetWithItsForward) {
  struct Case {
    glm::vec3 target;
    glm::vec2 forward;
    float degrees;
  };
  const std::vector<Case> cases = {
      {{11, 1, 0}, {1, 0}, 45},    // right-facing: the angle of the direction
      {{10, 1, 0}, {0, 1}, 0},     // up-facing and the target straight above: no turn
      {{9, 0, 0}, {0, 1}, 90},     // up-facing, target to the left: 180 - 90
      {{10, -1, 0}, {1, 0}, 270},  // straight below
  };
  for (const Case& c : cases) {
    engine::Object* object = engine::Object::Create("Looker");
    object->GetTransform().SetPosition({10, 0, 0});
    T::LookAt2D(object->GetTransform(), c.target, c.forward);
    ExpectNear(object->GetTransform().EulerAngles(), {0, 0, c.degrees}, "LookAt2D");
  }
  // This is the offset LookAt2D takes off; of the three directions asked here, only up has one.
  EXPECT_EQ(T::GetForwardDiffPoint({0, 1}), 90.0f);
  EXPECT_EQ(T::GetForwardDiffPoint({1, 0}), 0.0f);
  EXPECT_EQ(T::GetForwardDiffPoint({0, -1}), 0.0f);
}

TEST_F(TransformExtensionTest, GetChildrenListsOnlyDirectChildren) {
  engine::Object* root = engine::Object::Create("Root");
  engine::Object* a = engine::Object::Create("A");
  engine::Object* b = engine::Object::Create("B");
  engine::Object* grandchild = engine::Object::Create("Grandchild");
  a->GetTransform().SetParent(&root->GetTransform());
  b->GetTransform().SetParent(&root->GetTransform());
  grandchild->GetTransform().SetParent(&a->GetTransform());
  // Children come back in the order they were attached, and the grandchild under A is left out.
  EXPECT_EQ(T::GetChildren(*root), (std::vector<engine::Object*>{a, b}));
  // An object without children gives an empty list.
  EXPECT_TRUE(T::GetChildren(*b).empty());
}

}  // namespace
}  // namespace game
