#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The application's persistent data folder: the profile, the device identifier and caches.
class DataFolder {
 public:
  // The folder chosen by the --data-dir setting, or the default when none was set.
  static std::filesystem::path Path();
  // Chooses the folder (made absolute now, so a later change of working directory keeps it).
  // An empty path goes back to the default.
  static void Set(const std::filesystem::path& folder);
  // $XDG_DATA_HOME/NAME, or ~/.local/share/NAME when that is unset or relative, NAME being
  // AppIdentity's data folder name.
  static std::filesystem::path DefaultPath();
  // Creates the folder and its parents when missing. Returns an error text, empty on success.
  static std::string Create();
};

}  // namespace engine
