/*
 * Loads a skin's prefab by index, creates a copy under the caller's holder and sets its position,
 * size, facing and layer. Nothing is created unless the prefab loads.
 */
#include "meta/skins/SkinModel.h"


#include <glm/gtc/quaternion.hpp>

#include "app/Define.h"
#include "app/SceneObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UILayers.h"

namespace game {

engine::Ref<engine::Object> SkinModel::Show(engine::Object& holder, int skinIdx, const SkinModelPlacement& placement) {
  const std::string path = Define::SkinPrefabPath(skinIdx);
  // An empty path skips the load and takes the same exit as a failed one.
  const auto prefab = path.empty() ? nullptr : engine::Resources::Load<engine::Object>(path);
  if (!prefab) {
    engine::Log::Warning("SkinModel: no model for skin {} (\"{}\"); its holder stays empty", skinIdx, path);
    return nullptr;
  }
  engine::Object* model = engine::Instantiate(*prefab, &holder.GetTransform());
  // The model is already a child of the holder, so these local values are relative to it.
  auto& transform = model->GetTransform();
  transform.SetLocalPosition(placement.localPosition);
  transform.SetLocalScale(glm::vec3(placement.scale));
  transform.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
  SceneObjectExtension::SetLayerInChildren(model, engine::UI_3_D);
  return model;
}

}  // namespace game
