#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Text files of the assets folder, by their path inside it ("Config/Name.json"). The folder is
// SNACKROLL_ASSETS_DIR unless a test or a packaged build points elsewhere.
class AssetText {
 public:
  // Empty when the file does not exist or cannot be read.
  static std::optional<std::string> Read(std::string_view relativePath);
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
};

}  // namespace engine
