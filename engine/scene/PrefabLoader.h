#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"

namespace engine {

// Builds template trees from prefab JSON (docs/PREFABS.md). A file that is missing or is not
// JSON, an unknown component type or a nested prefab that cannot load makes the whole load fail
// (null). A bad field value, an unknown field or an unresolved reference is reported and the
// field keeps its default. Every problem is one error line naming the file.
class PrefabLoader {
 public:
  static std::unique_ptr<Object> LoadFile(const std::filesystem::path& file);
  static std::unique_ptr<Object> Parse(const nlohmann::json& node, const std::string& source);
  // A scene file: {"objects": [tree, ...]}; references name a root first ("Ball/Model").
  static std::optional<std::vector<std::unique_ptr<Object>>> LoadSceneFile(const std::filesystem::path& file);
};

}  // namespace engine
