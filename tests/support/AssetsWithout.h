#pragma once
#include <filesystem>
#include <vector>

#include "support/TempDir.h"

namespace testing_support {

// The game's assets without some files (paths inside the assets folder): every other entry is a
// link into the real folder, so a test sees the game as it ships but for what it took out.
class AssetsWithout {
 public:
  explicit AssetsWithout(const std::vector<std::filesystem::path>& missing);
  const std::filesystem::path& Root() const { return folder_.Path(); }

 private:
  TempDir folder_;
};

}  // namespace testing_support
