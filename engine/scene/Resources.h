#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// Assets by path text, as the game names them: "Prefabs/Stages/stage_12" is
// <root>/Prefabs/Stages/stage_12.json for a prefab (Load<Object>), and other subsystems register
// loaders for their own types and file extensions. Loaded assets are cached; a prefab is a
// template to Instantiate, never a scene object itself. A missing or broken asset gives one
// error line and null.
class Resources {
 public:
  // The assets folder; SNACKROLL_ASSETS_DIR unless set.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  template <typename T>
  using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string_view path)>;

  // Extensions with their dot (".wav"); tried in the order given.
  template <typename T>
  static void AddLoader(std::vector<std::string> extensions, Loader<T> loader) {
    AddAnyLoader(typeid(T), std::move(extensions),
                 [loader = std::move(loader)](const std::filesystem::path& file, std::string_view path) {
                   return std::static_pointer_cast<void>(loader(file, path));
                 });
  }
  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(LoadAny(typeid(T), path));
  }
  // Every asset of type T in the folder and its subfolders, ordered by path.
  template <typename T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (auto& asset : LoadAllAny(typeid(T), folder)) assets.push_back(std::static_pointer_cast<T>(asset));
    return assets;
  }
  // Forgets the cache (a changed root, a test's end).
  static void UnloadAll();

 private:
  using AnyLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string_view)>;
  static void AddAnyLoader(std::type_index type, std::vector<std::string> extensions, AnyLoader loader);
  static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
  static std::vector<std::shared_ptr<void>> LoadAllAny(std::type_index type, std::string_view folder);
};

}  // namespace engine
