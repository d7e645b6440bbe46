/*
 * Saves archive text to a separate file in the data folder, creating the folder first because the
 * copy is written there. Either step signals failure with a non-empty error string, which ends the
 * attempt with one warning and an empty path.
 */
#include "sdk/archive/DamagedArchive.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CorruptCopyName.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace game {

std::filesystem::path DamagedArchive::KeepAside(std::string_view name, std::string_view text) {
  if (const std::string error = engine::DataFolder::Create(); !error.empty()) {
    engine::Log::Warning("the damaged archive {} could not be kept: {}", name, error);
    return {};
  }
  const std::filesystem::path kept = engine::CorruptCopyName(engine::DataFolder::Path() / name);
  if (const std::string error = engine::Files::WriteAtomically(kept, text); !error.empty()) {
    engine::Log::Warning("the damaged archive {} could not be kept: {}", name, error);
    return {};
  }
  engine::Log::Warning("the damaged archive {} is kept as {}", name, kept.string());
  return kept;
}

}  // namespace game
