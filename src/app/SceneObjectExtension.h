#pragma once
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace game {

// Helpers on a scene object's hierarchy.
class SceneObjectExtension {
 public:
  // A new empty object under sceneObject. It keeps its world placement (the origin), so a moved
  // parent does not drag it away; it lives where its parent lives (persistent under a persistent one).
  static engine::Object* CreateChild(engine::Object& sceneObject, const std::string& childName);
  // The object and every descendant; a null object is left alone.
  static void SetLayerInChildren(engine::Object* sceneObject, int layerNo);
  static void SetTagInChildren(engine::Object* sceneObject, const std::string& tagName);
  // Every renderer of the object and its descendants draws with setMaterial.
  static void SetMaterialInChildren(engine::Object* sceneObject, const engine::MaterialPtr& setMaterial);
};

}  // namespace game
