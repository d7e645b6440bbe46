/*
 * Swaps the global asset root for a temporary folder and puts the old root back on destruction, so
 * nested instances must end in reverse order.
 */
#include "support/TestAssets.h"

#include <fstream>

#include "engine/platform/AssetText.h"

namespace testing_support {

TestAssets::TestAssets() : previousRoot_(engine::AssetText::Root()) { engine::AssetText::SetRoot(folder_.Path()); }

TestAssets::~TestAssets() { engine::AssetText::SetRoot(previousRoot_); }

void TestAssets::Write(std::string_view relativePath, std::string_view text) const {
  const auto path = folder_ / relativePath;
  // The stream below does not create missing folders itself.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void TestAssets::Remove(std::string_view relativePath) const { std::filesystem::remove(folder_ / relativePath); }

}  // namespace testing_support
