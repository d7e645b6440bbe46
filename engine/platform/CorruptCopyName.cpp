/*
 * Builds an unused name beside the given file from the current UTC second; it creates nothing, so
 * a repeated call can return the same name.
 */
#include "engine/platform/CorruptCopyName.h"

#include <ctime>
#include <string>

namespace engine {
namespace {

std::string UtcTimestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

std::filesystem::path CorruptCopyName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".corrupt-" + UtcTimestamp();
  std::filesystem::path candidate = base;
  // The time is read once, so the suffixes count up against one fixed base name.
  for (int suffix = 2; std::filesystem::exists(candidate); ++suffix) candidate = base + "-" + std::to_string(suffix);
  return candidate;
}

}  // namespace engine
