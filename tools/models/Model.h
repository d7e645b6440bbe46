#pragma once
#include <string>
#include <vector>

#include "Prefab.h"

namespace models {

// One generated prefab: its path under the assets folder without ".json"
// ("Prefabs/Models/Foods/donutA") and its content.
struct Model {
  std::string path;
  Json prefab;
};

using ModelList = std::vector<Model>;

}  // namespace models
