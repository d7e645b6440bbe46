/*
 * Gathers the groups of models into one list, and builds the character group, where each look
 * yields a standing prefab and a ragdoll beside it.
 */
#include "ModelCatalog.h"

#include "CharacterModel.h"

namespace models {

ModelList CharacterModels() {
  ModelList list;
  for (const CharacterLook& look : CharacterLooks()) {
    const std::string folder = "Prefabs/Models/Chara/" + std::string(look.name);
    list.push_back({folder, CharacterPrefab(look)});
    list.push_back({folder + "_ragdoll", RagdollPrefab(look)});
  }
  return list;
}

ModelList AllModels() {
  ModelList all;
  // Initializer list elements are const, so each group is copied here and its models moved out of
  // the copy.
  for (ModelList group : {CharacterModels(), FoodModels(), ItemModels(), CourseModels(), EffectModels(), SceneryModels()}) {
    for (Model& model : group) all.push_back(std::move(model));
  }
  return all;
}

}  // namespace models
