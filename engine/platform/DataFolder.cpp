/*
 * Resolves the data folder on each call: the chosen path if there is one, otherwise a default
 * built from the environment and the application's identity. Set and Path only handle the path;
 * the folder exists on disk once Create has succeeded.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/AppIdentity.h"

namespace engine {
namespace {

std::filesystem::path& Chosen() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; the user database comes next, then the temporary folder.
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  if (user && user->pw_dir) return user->pw_dir;
  return std::filesystem::temp_directory_path();
}

}  // namespace

std::filesystem::path DataFolder::Path() { return Chosen().empty() ? DefaultPath() : Chosen(); }

void DataFolder::Set(const std::filesystem::path& folder) {
  // Empty is kept as it is, because Path reads it as no choice made.
  Chosen() = folder.empty() ? folder : std::filesystem::absolute(folder).lexically_normal();
}

std::filesystem::path DataFolder::DefaultPath() {
  const std::string& folderName = AppIdentity::Current().dataFolderName;
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The base directory rules ignore a relative XDG_DATA_HOME.
  if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / folderName;
  return HomeFolder() / ".local" / "share" / folderName;
}

std::string DataFolder::Create() {
  const std::filesystem::path folder = Path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder)) return "";
  // The call can report no error although the path is something other than a folder, so a reason
  // is supplied for the message.
  if (!error) error = std::make_error_code(std::errc::not_a_directory);
  return "cannot create the data folder " + folder.string() + ": " + error.message();
}

}  // namespace engine
