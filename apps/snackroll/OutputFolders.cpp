/*
 * Finds the first output option whose file has no folder to go into and returns the message for
 * it. Options left empty are skipped, and nothing is created.
 */
#include "snackroll/OutputFolders.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace app {
namespace {

// The folder a path names its file in; "." for a bare file name.
std::filesystem::path FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::string MissingOutputFolder(const CommandLine& line) {
  std::vector<std::pair<const char*, std::string>> outputs = {
      {"--log", line.logFile}, {"--screenshot", line.screenshot}, {"--audio-out", line.audioOut}, {"--trace", line.trace}};
  if (line.screenshotEvery) {
    std::filesystem::path folder(line.screenshotEvery->folder);
    // Without this, "out/shots/" would demand that out/shots exist; dropping the slash makes
    // FolderOf look at out.
    if (!folder.has_filename()) folder = folder.parent_path();  // "shots/" names the folder shots
    outputs.emplace_back("--screenshot-every", folder.string());
  }
  for (const auto& [option, path] : outputs) {
    if (path.empty()) continue;
    std::error_code ignored;
    const std::filesystem::path folder = FolderOf(path);
    // With an error code the check does not throw; a folder that cannot be queried counts as
    // missing.
    if (!std::filesystem::is_directory(folder, ignored)) {
      return std::string(option) + " " + path + ": the folder " + folder.string() + " does not exist";
    }
  }
  return "";
}

}  // namespace app
