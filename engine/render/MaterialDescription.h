#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/FieldTraits.h"

namespace engine {

// A material as prefab data, written inline where a renderer or a game component names it:
//   {"name": "Building", "shader": "Lit", "_Color": [0.8, 0.9, 1], "_FogMinHeight": -50,
//    "texture": "Textures/brick.png", "transparent": false}
// Keys starting with '_' are properties: a number is a float, a list of 3 or 4 numbers a colour.
// "shader" is "Lit" (the default) or "Unlit"; "texture" is a PNG path under the assets folder.
struct MaterialDescription {
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  MaterialProperties<float> floats;
  MaterialProperties<Color> colors;
  std::string texture;
  bool transparent = false;

  friend bool operator==(const MaterialDescription&, const MaterialDescription&) = default;

  // The one material every holder of an equal description shares, made on first use, so the
  // renderers that use it draw instanced and a property change reaches all of them.
  MaterialPtr Shared() const;
  MaterialPtr Build() const;
  nlohmann::json ToJson() const;
  // On bad entries returns false naming each; the good entries are still read and kept.
  static bool FromJson(const nlohmann::json& json, MaterialDescription& description, std::string& problem);
};

template <>
struct FieldTraits<MaterialDescription> : CopiedByValue<MaterialDescription> {
  static nlohmann::json Write(const MaterialDescription& value, const FieldWriteContext&) { return value.ToJson(); }
  static bool Read(const nlohmann::json& json, MaterialDescription& value, FieldReadContext&, std::string& problem) {
    return MaterialDescription::FromJson(json, value, problem);
  }
};

}  // namespace engine
