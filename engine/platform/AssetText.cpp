/*
 * Reads whole files below a process-wide root folder that SetRoot can replace at run time.
 */
#include "engine/platform/AssetText.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path& RootPath() {
  static std::filesystem::path root = SNACKROLL_ASSETS_DIR;
  return root;
}
}  // namespace

std::optional<std::string> AssetText::Read(std::string_view relativePath) {
  std::ifstream file(RootPath() / relativePath, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  // Only a read error counts as failure. An empty file sets the fail bit on the string stream, not
  // here, and gives an empty string.
  if (file.bad()) return std::nullopt;
  return text.str();
}

void AssetText::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

const std::filesystem::path& AssetText::Root() { return RootPath(); }

}  // namespace engine
