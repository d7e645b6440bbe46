/*
 * Appends calls as JSON lines, masking the configuration's secrets before anything touches the
 * disk. A folder or write failure costs only the log entry and a warning.
 */
#include "sdk/channels/ost/standin/HostCallLog.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/http/JsonRedaction.h"
#include "sdk/http/XJson.h"

namespace game {

namespace {

std::vector<std::string> AssetSecrets() {
  // Without a configuration asset the list is empty.
  const auto asset = AppConfigAsset::Instance();
  return asset ? asset->SecretValues() : std::vector<std::string>{};
}

}  // namespace

std::filesystem::path HostCallLog::Path() { return engine::DataFolder::Path() / kFileName; }

void HostCallLog::Record(std::string_view host, std::string_view method, const nlohmann::json& args) {
  const std::string line =
      XJson::Dump({{"host", host}, {"method", method}, {"args", JsonRedaction::Secrets(args, AssetSecrets())}});
  if (const std::string error = engine::DataFolder::Create(); !error.empty()) {
    engine::Log::Warning("host call log unavailable: {}", error);
    return;
  }
  // The file is reopened for each call in append mode, so earlier lines stay. The check after
  // writing also catches a failed open.
  std::ofstream file(Path(), std::ios::app);
  file << line << '\n';
  if (!file) engine::Log::Warning("host call log unavailable: cannot write {}", Path().string());
}

}  // namespace game
