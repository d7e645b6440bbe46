/*
 * Finds asset files under one root folder, runs the loader registered for the wanted type and
 * keeps the result. The code here works on shared_ptr<void> keyed by type_index, and the templates
 * in the header cast back to the real type. LoadAllAny collects paths and sends each through
 * LoadAny, so single and folder loads share one cache. Root, loaders and cache live in one state
 * created on first use.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/PrefabLoader.h"

namespace engine {
namespace {

struct TypeLoader {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)> load;
};

struct ResourceState {
  std::filesystem::path root = SNACKROLL_ASSETS_DIR;
  std::map<std::type_index, TypeLoader> loaders;
  // By type, then path; a path is looked up as given, without building a key.
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
};

ResourceState& State() {
  static ResourceState state = [] {
    ResourceState initial;
    initial.loaders.emplace(std::type_index(typeid(Object)),
                            TypeLoader{{".json"}, [](const std::filesystem::path& file, std::string_view) {
                                         // The shared_ptr still deletes an Object although it is
                                         // typed void, and a null from the loader stays null.
                                         return std::shared_ptr<void>(PrefabLoader::LoadFile(file));
                                       }});
    return initial;
  }();
  return state;
}

// Asset paths come from data files too; they must stay inside the assets folder.
bool IsSafeAssetPath(std::string_view path) {
  const std::filesystem::path asPath(path);
  if (path.empty() || asPath.is_absolute()) return false;
  // Whole parts are compared: "a..b" passes, while "Levels/../Boot" is refused even though it
  // would resolve inside the folder.
  return std::none_of(asPath.begin(), asPath.end(), [](const auto& part) { return part == ".."; });
}

const TypeLoader* LoaderFor(std::type_index type) {
  const auto at = State().loaders.find(type);
  return at == State().loaders.end() ? nullptr : &at->second;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
  State().root = std::move(root);
  // Cache keys are relative to the root, so entries from the old folder would answer for the new
  // one.
  UnloadAll();
}

const std::filesystem::path& Resources::Root() { return State().root; }

void Resources::UnloadAll() { State().cache.clear(); }

void Resources::AddAnyLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader) {
  // Replaces any earlier loader for the type, the built-in prefab one included; assets already
  // cached stay.
  State().loaders[type] = TypeLoader{std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path) {
  // Only paths that passed the check below are ever cached, so a hit needs no check again.
  if (const auto ofType = State().cache.find(type); ofType != State().cache.end()) {
    if (const auto cached = ofType->second.find(path); cached != ofType->second.end()) return cached->second;
  }
  if (!IsSafeAssetPath(path)) {
    Log::Error("Resources: \"{}\" is not a path inside the assets folder", path);
    return nullptr;
  }
  const TypeLoader* loader = LoaderFor(type);
  if (loader == nullptr) {
    Log::Error("Resources: no loader for assets of type {} (\"{}\")", type.name(), path);
    return nullptr;
  }
  for (const std::string& extension : loader->extensions) {
    const std::filesystem::path file = State().root / (std::string(path) + extension);
    // A path from a data file may be too long or otherwise unusable: that is no asset, not a throw.
    std::error_code unusable;
    if (!std::filesystem::is_regular_file(file, unusable)) continue;
    // The first file that exists decides: if its loader fails, later extensions are not tried. The
    // null is not cached, so the next call reads the file again.
    std::shared_ptr<void> asset = loader->load(file, path);
    if (asset) State().cache[type].emplace(path, asset);
    return asset;
  }
  Log::Error("Resources: no asset \"{}\" in {}", path, State().root.string());
  return nullptr;
}

std::vector<std::shared_ptr<void>> Resources::LoadAllAny(std::type_index type, std::string_view folder) {
  std::vector<std::shared_ptr<void>> assets;
  const TypeLoader* loader = LoaderFor(type);
  const std::filesystem::path directory = State().root / folder;
  std::error_code unusable;
  if (loader == nullptr || !IsSafeAssetPath(folder) || !std::filesystem::is_directory(directory, unusable)) {
    Log::Error("Resources: no asset folder \"{}\" in {}", folder, State().root.string());
    return assets;
  }
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() ||
        std::find(loader->extensions.begin(), loader->extensions.end(), extension) == loader->extensions.end()) {
      continue;
    }
    std::filesystem::path relative = std::filesystem::relative(entry.path(), State().root);
    // Gives the text a caller would pass to Load, such as "Prefabs/Stages/stage_12", so both find
    // the same cache entry.
    paths.push_back(relative.replace_extension().generic_string());
  }
  std::sort(paths.begin(), paths.end());
  // Files that differ only in extension give the same path twice; sorting has put them side by
  // side, which unique needs.
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  for (const std::string& path : paths) {
    // An asset that fails to load is left out, so the result can be shorter than the list of
    // paths.
    if (auto asset = LoadAny(type, path)) assets.push_back(std::move(asset));
  }
  return assets;
}

}  // namespace engine
