/*
 * Writes a test's files beneath a temporary folder, throwing if that fails.
 */
#include "support/AssetFolder.h"

#include <fstream>
#include <stdexcept>

namespace testing_support {

void AssetFolder::Write(const std::filesystem::path& relative, std::string_view text) const {
  const std::filesystem::path file = folder_.Path() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << text;
  // A failed open ends here too, since writing to an unopened stream sets its error state.
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testing_support
