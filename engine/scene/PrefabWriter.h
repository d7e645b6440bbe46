#pragma once
#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"

namespace engine {

// The prefab JSON of an object tree (docs/PREFABS.md), as the loader reads it back: for saving
// generated prefabs and for inspecting a running scene. References to objects outside the tree
// are written as null.
class PrefabWriter {
 public:
  static nlohmann::json Write(const Object& root);
};

}  // namespace engine
