#pragma once
#include <filesystem>
#include <string_view>

#include "support/TempDir.h"

namespace testing_support {

// A throwaway assets folder: tests write the prefab and scene files they need into it.
class AssetFolder {
 public:
  // Writes text to <folder>/<relative>, making the folders on the way.
  void Write(const std::filesystem::path& relative, std::string_view text) const;
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  TempDir folder_;
};

}  // namespace testing_support
