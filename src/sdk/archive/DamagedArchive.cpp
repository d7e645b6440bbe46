#include "sdk/archive/DamagedArchive.h"

#include <ctime>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

namespace game {

namespace {

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

std::filesystem::path UnusedName(std::string_view name) {
  const std::string base = (engine::DataFolder::Path() / name).string() + ".corrupt-" + UtcTimestamp();
  std::filesystem::path candidate = base;
  for (int suffix = 2; std::filesystem::exists(candidate); ++suffix) candidate = base + "-" + std::to_string(suffix);
  return candidate;
}

}  // namespace

std::filesystem::path DamagedArchive::KeepAside(std::string_view name, std::string_view text) {
  if (const std::string error = engine::DataFolder::Create(); !error.empty()) {
    engine::Log::Warning("the damaged archive {} could not be kept: {}", name, error);
    return {};
  }
  const std::filesystem::path kept = UnusedName(name);
  if (const std::string error = engine::Files::WriteAtomically(kept, text); !error.empty()) {
    engine::Log::Warning("the damaged archive {} could not be kept: {}", name, error);
    return {};
  }
  engine::Log::Warning("the damaged archive {} is kept as {}", name, kept.string());
  return kept;
}

}  // namespace game
