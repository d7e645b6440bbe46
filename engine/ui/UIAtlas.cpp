/*
 * Turns a JSON description into a table of named sprites. Load goes through the resource cache,
 * which calls LoadFile for a .json path; that parses the text, works out the image's path and
 * hands both to Parse. A failure travels back as an empty optional with a problem text, which
 * LoadFile logs once before returning null.
 */
#include "engine/ui/UIAtlas.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

std::shared_ptr<UIAtlas> LoadFile(const std::filesystem::path& file, std::string_view path) {
  std::ifstream stream(file);
  const nlohmann::json json = nlohmann::json::parse(stream, nullptr, false);
  // Stands for the case where Parse is not reached; Parse overwrites it with its own reason.
  std::string problem = "is not JSON";
  std::optional<UIAtlas> atlas;
  if (!json.is_discarded()) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string image = json.value("image", std::string{});
    // The image is named relative to the description: "ui/main.json" with "atlas.png" gives
    // "ui/atlas.png".
    atlas = UIAtlas::Parse(json, folder.empty() ? image : folder + "/" + image, problem);
  }
  if (!atlas) {
    Log::Error("UI atlas {} {}", path, problem);
    return nullptr;
  }
  return std::make_shared<UIAtlas>(std::move(*atlas));
}

// The array must hold exactly count integers; 2.0 is refused. On false, values may be partly
// written.
bool ReadInts(const nlohmann::json& json, int* values, std::size_t count) {
  if (!json.is_array() || json.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!json[i].is_number_integer()) return false;
    values[i] = json[i].get<int>();
  }
  return true;
}

bool ReadSprite(const nlohmann::json& json, UISpriteInfo& sprite) {
  if (!json.is_object()) return false;
  int rect[4];
  if (!json.contains("rect") || !ReadInts(json["rect"], rect, 4)) return false;
  // The border stays zero unless the entry gives one.
  sprite = {rect[0], rect[1], rect[2], rect[3], glm::ivec4(0)};
  int border[4];
  if (json.contains("border")) {
    if (!ReadInts(json["border"], border, 4)) return false;
    sprite.border = {border[0], border[1], border[2], border[3]};
  }
  return sprite.width > 0 && sprite.height > 0;
}

}  // namespace

std::shared_ptr<UIAtlas> UIAtlas::Load(std::string_view path) {
  // The loader is registered once, on the first call, and has to be in place before
  // Resources::Load asks for the type.
  static const bool registered = [] {
    Resources::AddLoader<UIAtlas>({".json"}, LoadFile);
    return true;
  }();
  (void)registered;
  return Resources::Load<UIAtlas>(path);
}

std::optional<UIAtlas> UIAtlas::Parse(const nlohmann::json& json, std::string texturePath,
                                      std::string& problem) {
  UIAtlas atlas;
  atlas.textureName_ = std::move(texturePath);
  int size[2];
  if (!json.is_object() || !json.contains("size") || !ReadInts(json["size"], size, 2)) {
    problem = "needs \"size\": [width, height]";
    return std::nullopt;
  }
  atlas.imageSize_ = {size[0], size[1]};
  if (!json.contains("sprites") || !json["sprites"].is_object()) {
    problem = "needs a \"sprites\" object";
    return std::nullopt;
  }
  // One bad sprite rejects the whole atlas.
  for (const auto& [name, entry] : json["sprites"].items()) {
    UISpriteInfo sprite;
    if (!ReadSprite(entry, sprite)) {
      problem = "has a bad sprite \"" + name + "\" (needs \"rect\": [x, y, w, h])";
      return std::nullopt;
    }
    atlas.sprites_.emplace(name, sprite);
  }
  return atlas;
}

// Null for an unknown name; otherwise the pointer leads into this atlas and must not outlive it.
const UISpriteInfo* UIAtlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

}  // namespace engine
