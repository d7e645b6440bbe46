/*
 * Looks scenes up in a table read from disk and swaps the world's objects for clones of the chosen
 * scene's templates. LoadScene only records a pending scene, which ApplyPendingLoad loads later,
 * while LoadSceneNow goes straight to Load. The table and the templates are cached for one assets
 * root and dropped when a lookup finds that the root has changed.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <map>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct SceneState {
  // The assets folder the caches below were read from.
  std::filesystem::path cachedRoot;
  // Unset means not read yet. A list that failed to read is kept as an empty one, so it is not
  // read again until Reset or a change of root.
  std::optional<std::vector<Scene>> table;
  std::map<std::string, std::vector<std::unique_ptr<Object>>, std::less<>> templates;
  Scene active;
  std::optional<Scene> pending;
  Event<const Scene&> loaded;
  Event<std::string_view> failed;
};

SceneState& State() {
  static SceneState state;
  return state;
}

std::vector<Scene> ReadTable() {
  const std::filesystem::path file = Resources::Root() / "scenes" / "scenes.json";
  std::ifstream stream(file);
  // With exceptions off, broken text gives a discarded value, and an unopened file gives null.
  // Neither is an array, so both end in the branch below.
  const nlohmann::json document = stream ? nlohmann::json::parse(stream, nullptr, false) : nlohmann::json();
  std::vector<Scene> scenes;
  if (!document.is_array()) {
    Log::Error("SceneManager: {} is missing or is not a list of scenes", file.string());
    return scenes;
  }
  for (const auto& entry : document) {
    // value() throws on anything but an object, so is_object comes first. A missing key yields
    // null and fails the type test, as does an index written as 1.0.
    if (entry.is_object() && entry.value("name", nlohmann::json()).is_string() &&
        entry.value("index", nlohmann::json()).is_number_integer()) {
      scenes.push_back({entry["name"].get<std::string>(), entry["index"].get<int>()});
    } else {
      Log::Error("SceneManager: {} has an entry without a name text and an index number", file.string());
    }
  }
  return scenes;
}

void ForgetCachesOfAnotherRoot() {
  if (State().cachedRoot == Resources::Root()) return;
  State().cachedRoot = Resources::Root();
  State().table.reset();
  State().templates.clear();
}

const std::vector<Scene>& Table() {
  ForgetCachesOfAnotherRoot();
  if (!State().table) State().table = ReadTable();
  return *State().table;
}

std::optional<Scene> FindByName(std::string_view name) {
  for (const Scene& scene : Table()) {
    if (scene.name == name) return scene;
  }
  Log::Error("SceneManager: no scene named \"{}\" in the scene list", name);
  return std::nullopt;
}

std::optional<Scene> FindByIndex(int buildIndex) {
  for (const Scene& scene : Table()) {
    if (scene.buildIndex == buildIndex) return scene;
  }
  Log::Error("SceneManager: no scene with build index {} in the scene list", buildIndex);
  return std::nullopt;
}

const std::vector<std::unique_ptr<Object>>* Templates(const Scene& scene) {
  ForgetCachesOfAnotherRoot();
  if (const auto cached = State().templates.find(scene.name); cached != State().templates.end()) {
    return &cached->second;
  }
  auto roots = PrefabLoader::LoadSceneFile(Resources::Root() / "scenes" / (scene.name + ".json"));
  if (!roots) return nullptr;
  // Map nodes do not move, so this pointer survives later insertions, until the templates are
  // cleared.
  return &State().templates.emplace(scene.name, std::move(*roots)).first->second;
}

bool Load(const Scene& scene) {
  // Reading comes before anything is destroyed, so a scene that fails leaves the running one
  // untouched.
  const auto* templates = Templates(scene);
  if (templates == nullptr) {
    Log::Error("SceneManager: scene \"{}\" was not loaded; \"{}\" stays", scene.name, State().active.name);
    State().failed.Raise(scene.name);
    return false;
  }
  World::Get().DestroySceneObjects();
  // Set between the two steps: code that runs during the destruction still sees the old scene as
  // active, and code that runs while the new objects are placed sees the new one.
  State().active = scene;
  std::vector<const Object*> originals;
  for (const auto& root : *templates) originals.push_back(root.get());
  PlaceRootsInWorld(CloneTemplates(originals));
  State().loaded.Raise(State().active);
  return true;
}

}  // namespace

void SceneManager::LoadScene(std::string_view name) {
  if (auto scene = FindByName(name)) {
    // A later request replaces this one; a later unknown name leaves it in place.
    State().pending = *scene;
  } else {
    State().failed.Raise(name);
  }
}

void SceneManager::LoadScene(int buildIndex) {
  if (auto scene = FindByIndex(buildIndex)) {
    State().pending = *scene;
  } else {
    State().failed.Raise(std::to_string(buildIndex));
  }
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  const auto scene = FindByName(name);
  // A pending load is not cancelled here, so it still replaces this scene at the next
  // ApplyPendingLoad.
  return scene && Load(*scene);
}

bool SceneManager::LoadSceneNow(int buildIndex) {
  const auto scene = FindByIndex(buildIndex);
  return scene && Load(*scene);
}

const Scene& SceneManager::GetActiveScene() { return State().active; }

Event<const Scene&>& SceneManager::SceneLoaded() { return State().loaded; }

Event<std::string_view>& SceneManager::SceneLoadFailed() { return State().failed; }

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Table().size()); }

void SceneManager::ApplyPendingLoad() {
  if (!State().pending) return;
  const Scene scene = *State().pending;
  // Cleared before loading, so a LoadScene call made during Load is kept for the next step instead
  // of being wiped.
  State().pending.reset();
  Load(scene);
}

void SceneManager::Reset() {
  State().table.reset();
  State().templates.clear();
  State().pending.reset();
  State().active = Scene{};
  // Handlers belong to objects that a shutdown has just destroyed.
  State().loaded.Clear();
  State().failed.Clear();
}

}  // namespace engine
