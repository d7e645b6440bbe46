/*
 * Creates child objects and gives a whole hierarchy one layer, tag or material. The three setters
 * turn away null, then hand a lambda to one shared recursive walk.
 */
#include "app/SceneObjectExtension.h"

#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

// Depth first, with change run on a parent before its children are read: a root holding A (with
// child B) and C is visited as root, A, B, C.
template <typename Change>
void ForTree(engine::Object& root, const Change& change) {
  change(root);
  for (const auto& child : root.GetTransform().Children()) ForTree(*child, change);
}

}  // namespace

engine::Object* SceneObjectExtension::CreateChild(engine::Object& sceneObject, const std::string& childName) {
  engine::Object* child = engine::Object::Create(childName);
  child->GetTransform().SetParent(&sceneObject.GetTransform(), true);
  return child;
}

void SceneObjectExtension::SetLayerInChildren(engine::Object* sceneObject, int layerNo) {
  if (sceneObject == nullptr) return;
  ForTree(*sceneObject, [layerNo](engine::Object& object) { object.SetLayer(layerNo); });
}

void SceneObjectExtension::SetTagInChildren(engine::Object* sceneObject, const std::string& tagName) {
  if (sceneObject == nullptr) return;
  ForTree(*sceneObject, [&tagName](engine::Object& object) { object.SetTag(tagName); });
}

void SceneObjectExtension::SetMaterialInChildren(engine::Object* sceneObject, const engine::MaterialPtr& setMaterial) {
  if (sceneObject == nullptr) return;
  ForTree(*sceneObject, [&setMaterial](engine::Object& object) {
    // An object without a MeshRenderer is passed over, but the walk still goes on to its children.
    if (auto* renderer = object.GetComponent<engine::MeshRenderer>()) renderer->SetSharedMaterial(setMaterial);
  });
}

}  // namespace game
