/*
 * Checks what references, finders and component queries see as objects are created, deactivated
 * and destroyed. Destroy takes effect at the end of the frame and DestroyImmediate at once, and
 * after either a Ref to the object reads null instead of dangling. The scene-wide finders skip
 * what is inactive in the hierarchy, whereas the child queries take a flag that includes it.
 */
#include "engine/scene/SceneObjects.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace engine {
namespace {

using SceneObjectsTest = testing_support::EngineFixture;

class Marker : public Component {};
class Other : public Component {};

TEST_F(SceneObjectsTest, RefsReadNullOnceTheirTargetIsGone) {
  Object* parent = Object::Create("Parent");
  Object* child = Object::Create("Child");
  child->GetTransform().SetParent(&parent->GetTransform());
  Ref<Object> parentRef(parent);
  Ref<Marker> childMarker(child->AddComponent<Marker>());
  Ref<Transform> childTransform(&child->GetTransform());
  // A Ref converted to the base type has to follow the same target and turn null along with the
  // original.
  Ref<Component> asBase = childMarker;

  Destroy(parent);
  EXPECT_TRUE(parentRef && childMarker) << "destroy waits for the frame's end";
  AdvanceFrames(1);
  EXPECT_TRUE(parentRef == nullptr);
  EXPECT_TRUE(childMarker == nullptr) << "children go with their parent";
  EXPECT_TRUE(childTransform == nullptr);
  EXPECT_TRUE(asBase == nullptr);
  EXPECT_FALSE(asBase);

  Object* now = Object::Create("Now");
  Ref<Object> nowRef(now);
  DestroyImmediate(now);
  EXPECT_EQ(nowRef.Get(), nullptr);
}

TEST_F(SceneObjectsTest, DestroyingTwiceOrAfterImmediateIsHarmless) {
  Object* object = Object::Create("Twice");
  Destroy(object);
  Destroy(object);
  Object* other = Object::Create("Other");
  Destroy(other);
  // The object is still waiting for the frame's end when it is deleted, so the frame below has to
  // cope with a target that is already gone.
  DestroyImmediate(other);
  AdvanceFrames(1);
  EXPECT_TRUE(World::Get().Roots().empty());
}

TEST_F(SceneObjectsTest, FindersSeeActiveObjectsOnly) {
  Object* hidden = Object::Create("Hidden");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);

  Object* shown = Object::Create("Shown");
  Marker* marker = shown->AddComponent<Marker>();
  EXPECT_EQ(FindObjectOfType<Marker>(), marker);
  EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(FindObjectsOfType<Marker>().size(), 2u);
  // These are just the two Markers: the objects' Transforms do not count as components here.
  EXPECT_EQ(FindObjectsOfType<Component>().size(), 2u);
}

TEST_F(SceneObjectsTest, FindObjectTakesANameOrAPathFromARoot) {
  Object* rig = Object::Create("Rig");
  Object* camera = Object::Create("Camera");
  camera->GetTransform().SetParent(&rig->GetTransform());
  Object* hidden = Object::Create("Hidden");
  hidden->SetActive(false);
  EXPECT_EQ(FindObject("Camera"), camera);
  EXPECT_EQ(FindObject("Rig/Camera"), camera);
  // A path starts at a root, and Camera is a child of Rig, whereas a bare name also matches below
  // a root.
  EXPECT_EQ(FindObject("Camera/Rig"), nullptr);
  EXPECT_EQ(FindObject("Hidden"), nullptr);
  rig->SetActive(false);
  EXPECT_EQ(FindObject("Camera"), nullptr);
}

TEST_F(SceneObjectsTest, ComponentQueriesWalkTheHierarchy) {
  Object* root = Object::Create("Root");
  Object* middle = Object::Create("Middle");
  Object* leaf = Object::Create("Leaf");
  middle->GetTransform().SetParent(&root->GetTransform());
  leaf->GetTransform().SetParent(&middle->GetTransform());
  Marker* rootMarker = root->AddComponent<Marker>();
  Other* leafOther = leaf->AddComponent<Other>();

  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), rootMarker);
  EXPECT_EQ(root->GetComponentInChildren<Other>(), leafOther);
  middle->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Other>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Other>(true), leafOther);
  // Counts rootMarker and leafOther; passing true brings in the leaf under the inactive Middle.
  EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 2u);
  // Looks on the component's own object, so the Marker on Root, two levels up, is not found.
  EXPECT_EQ(leafOther->GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace engine
