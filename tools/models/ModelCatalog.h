#pragma once
#include "Model.h"

namespace models {

// Every model prefab the game nests, by group.
ModelList CharacterModels();
ModelList FoodModels();
ModelList ItemModels();
ModelList CourseModels();
ModelList EffectModels();
ModelList SceneryModels();
ModelList AllModels();

}  // namespace models
