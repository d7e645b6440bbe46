/*
 * Turns material JSON into a description, a description back into JSON, and a description into a
 * live material. FromJson passes each entry through ReadEntry, which hands names starting with '_'
 * to ReadProperty. Shared uses the ToJson text as the key of a static table and calls Build only
 * when no live material has that key. A field added to the description must therefore also go into
 * ToJson, or descriptions that differ only there would share one material.
 */
#include "engine/render/MaterialDescription.h"

#include <map>

#include "engine/render/TextureLibrary.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

const char* ShaderName(ShaderKind shader) { return shader == ShaderKind::Unlit ? "Unlit" : "Lit"; }

bool ReadShader(const nlohmann::json& json, ShaderKind& shader) {
  if (json == "Lit") {
    shader = ShaderKind::Lit;
  } else if (json == "Unlit") {
    shader = ShaderKind::Unlit;
  } else {
    return false;
  }
  return true;
}

// The JSON type picks the store: 0.5 goes into floats, while [1, 0, 0] goes into colors as (1, 0,
// 0, 1), because the alpha slot starts at 1 and a three-number list leaves it alone.
bool ReadProperty(const std::string& key, const nlohmann::json& value, MaterialDescription& description,
                  std::string& problem) {
  if (value.is_number()) {
    description.floats[key] = value.get<float>();
    return true;
  }
  float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  if (!ReadFloats(value, channels, 3, 4, problem)) {
    problem = "property \"" + key + "\" " + problem + " (a number or a colour)";
    return false;
  }
  description.colors[key] = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ReadEntry(const std::string& key, const nlohmann::json& value, MaterialDescription& description,
               std::string& problem) {
  if (key.starts_with("_")) return ReadProperty(key, value, description, problem);
  // A known key with the wrong kind of value falls through to the error at the end, so
  // "transparent": 1 is reported just as an unknown key is.
  if (key == "name" && value.is_string()) {
    description.name = value.get<std::string>();
    return true;
  }
  if (key == "shader" && ReadShader(value, description.shader)) return true;
  if (key == "texture" && value.is_string()) {
    description.texture = value.get<std::string>();
    return true;
  }
  if (key == "transparent" && value.is_boolean()) {
    description.transparent = value.get<bool>();
    return true;
  }
  problem = "has a bad entry \"" + key + "\": " + value.dump();
  return false;
}

// The whole description as text: equal descriptions, equal keys.
std::string CacheKey(const MaterialDescription& description) { return description.ToJson().dump(); }

}  // namespace

MaterialPtr MaterialDescription::Shared() const {
  // Weak entries: a material no renderer holds any more is rebuilt on its next use.
  static std::map<std::string, std::weak_ptr<Material>> shared;
  const std::string key = CacheKey(*this);
  // Indexing adds an empty weak entry for a new key, and locking it gives null, so a first use and
  // an expired material take the same path to Build.
  if (MaterialPtr existing = shared[key].lock()) return existing;
  MaterialPtr built = Build();
  shared[key] = built;
  return built;
}

MaterialPtr MaterialDescription::Build() const {
  auto material = std::make_shared<Material>(shader);
  for (const auto& [key, value] : floats) material->SetFloat(key, value);
  for (const auto& [key, value] : colors) material->SetColor(key, value);
  if (!texture.empty()) material->SetMainTexture(TextureLibrary::Load((Resources::Root() / texture).string()));
  material->SetTransparent(transparent);
  return material;
}

// An empty name, an empty texture and a false transparent are left out, since they are the
// defaults FromJson starts from.
nlohmann::json MaterialDescription::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  if (!name.empty()) json["name"] = name;
  json["shader"] = ShaderName(shader);
  for (const auto& [key, value] : floats) json[key] = value;
  for (const auto& [key, value] : colors) json[key] = {value.r, value.g, value.b, value.a};
  if (!texture.empty()) json["texture"] = texture;
  if (transparent) json["transparent"] = true;
  return json;
}

bool MaterialDescription::FromJson(const nlohmann::json& json, MaterialDescription& description,
                                   std::string& problem) {
  if (!json.is_object()) {
    problem = "expects a material object such as {\"shader\": \"Lit\", \"_Color\": [1, 1, 1]}";
    return false;
  }
  // Starting from a fresh value returns entries absent from the JSON to their defaults, rather
  // than keeping what the caller's description held.
  MaterialDescription read;
  bool allRead = true;
  for (const auto& [key, value] : json.items()) {
    std::string entryProblem;
    if (!ReadEntry(key, value, read, entryProblem)) {
      problem += (allRead ? "" : "; ") + entryProblem;
      allRead = false;
    }
  }
  description = std::move(read);
  return allRead;
}

}  // namespace engine
