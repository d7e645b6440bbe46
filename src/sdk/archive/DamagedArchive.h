#pragma once
#include <filesystem>
#include <string_view>

namespace game {

// A stored archive that could not be read whole is copied, untouched, to
// "<data folder>/<name>.corrupt-<UTC time>" before the next write replaces it, as the profile store
// keeps its damaged file: what a reader skipped can still be recovered by hand.
class DamagedArchive {
 public:
  // Returns the copy's path, or an empty path when it could not be written (logged).
  static std::filesystem::path KeepAside(std::string_view name, std::string_view text);
};

}  // namespace game
