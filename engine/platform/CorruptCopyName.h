#pragma once
#include <filesystem>

namespace engine {

// Where a damaged file is kept aside for a person to look at: "<file>.corrupt-<UTC time>", with
// "-2", "-3" ... after it when one was already kept in the same second.
std::filesystem::path CorruptCopyName(const std::filesystem::path& file);

}  // namespace engine
