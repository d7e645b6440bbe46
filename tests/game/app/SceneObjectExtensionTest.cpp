/*
 * Checks the helpers that create child objects and that push a layer, tag or material down a whole
 * object tree. Each tree test keeps an object outside the root to show that the change stays
 * within it.
 */
#include <gtest/gtest.h>

#include "app/SceneObjectExtension.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class SceneObjectExtensionTest : public testing_support::EngineFixture {};

TEST_F(SceneObjectExtensionTest, CreateChildKeepsTheWorldPlacementAndTheParentsResidence) {
  engine::Object* parent = engine::Object::Create("Parent");
  // The parent is moved, turned and scaled so that a child simply attached with default local
  // values would end up elsewhere. To stay at the world origin with scale 1, the child needs local
  // values that cancel the parent's, such as a local scale of 0.5 under 2.
  parent->GetTransform().SetPosition({5, 1, 0});
  parent->GetTransform().SetEulerAngles({0, 90, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  // The parent becomes persistent before the child is made, so the child has to take its residence
  // from the parent.
  engine::DontDestroyOnLoad(parent);

  engine::Object* child = SceneObjectExtension::CreateChild(*parent, "Child");
  EXPECT_EQ(child->Name(), "Child");
  EXPECT_EQ(child->GetTransform().Parent(), &parent->GetTransform());
  const glm::vec3 world = child->GetTransform().Position();
  EXPECT_NEAR(glm::length(world), 0.0f, 1e-4f) << "a new object stays at the origin";
  EXPECT_NEAR(child->GetTransform().LossyScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(child->GetResidence(), engine::Residence::Persistent);
}

TEST_F(SceneObjectExtensionTest, LayerAndTagReachEveryDescendant) {
  engine::Object* root = engine::Object::Create("Root");
  engine::Object* child = SceneObjectExtension::CreateChild(*root, "Child");
  engine::Object* grandchild = SceneObjectExtension::CreateChild(*child, "Grandchild");
  // An inactive object must be reached too, so the walk cannot skip objects that are switched off.
  grandchild->SetActive(false);
  engine::Object* outsider = engine::Object::Create("Outsider");

  SceneObjectExtension::SetLayerInChildren(root, 10);
  SceneObjectExtension::SetTagInChildren(root, "Preview");
  for (engine::Object* object : {root, child, grandchild}) {
    EXPECT_EQ(object->Layer(), 10) << object->Name();
    EXPECT_EQ(object->Tag(), "Preview") << object->Name();
  }
  EXPECT_EQ(outsider->Layer(), 0);
  EXPECT_EQ(outsider->Tag(), "Untagged");

  // A null root is accepted and does nothing; the test passes as long as these calls return.
  SceneObjectExtension::SetLayerInChildren(nullptr, 3);
  SceneObjectExtension::SetTagInChildren(nullptr, "x");
}

TEST_F(SceneObjectExtensionTest, MaterialReachesEveryRendererBelow) {
  engine::Object* root = engine::Object::Create("Root");
  // This object has no renderer but sits between two that do, so the walk must carry on below it.
  engine::Object* bare = SceneObjectExtension::CreateChild(*root, "NoRenderer");
  engine::Object* leaf = SceneObjectExtension::CreateChild(*bare, "Leaf");
  auto* rootRenderer = root->AddComponent<engine::MeshRenderer>();
  auto* leafRenderer = leaf->AddComponent<engine::MeshRenderer>();
  auto* outsider = engine::Object::Create("Outsider")->AddComponent<engine::MeshRenderer>();
  const auto silhouette = std::make_shared<engine::Material>(engine::ShaderKind::Unlit);

  SceneObjectExtension::SetMaterialInChildren(root, silhouette);
  // Compares shared pointers, so the renderers must hold this very material and not an equal copy.
  EXPECT_EQ(rootRenderer->SharedMaterial(), silhouette);
  EXPECT_EQ(leafRenderer->SharedMaterial(), silhouette);
  EXPECT_NE(outsider->SharedMaterial(), silhouette);
  SceneObjectExtension::SetMaterialInChildren(nullptr, silhouette);
}

}  // namespace
}  // namespace game
