#include "ModelCatalog.h"
namespace models {
ModelList ItemModels() { return {}; }
ModelList CourseModels() { return {}; }
ModelList EffectModels() { return {}; }
ModelList SceneryModels() { return {}; }
}  // namespace models
