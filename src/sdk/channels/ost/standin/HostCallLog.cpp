#include "sdk/channels/ost/standin/HostCallLog.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/http/XJson.h"

namespace game {

namespace {

constexpr std::string_view kRedacted = "<redacted>";

void Redact(std::string& line) {
  const auto asset = AppConfigAsset::Instance();
  if (!asset) return;
  for (const std::string* secret : {&asset->KUAISHOU_GE_ACCESS_TOKEN, &asset->BYTE_DANCE_GE_ACCESS_TOKEN,
                                    &asset->BYTE_DANCE_GE_AES_KEY, &asset->HUAWEI_KUAIGAME_GE_ACCESS_TOKEN,
                                    &asset->BILIBILI_GE_ACCESS_TOKEN}) {
    if (secret->empty()) continue;
    for (auto at = line.find(*secret); at != std::string::npos; at = line.find(*secret, at + kRedacted.size())) {
      line.replace(at, secret->size(), kRedacted);
    }
  }
}

}  // namespace

std::filesystem::path HostCallLog::Path() { return engine::DataFolder::Path() / kFileName; }

void HostCallLog::Record(std::string_view host, std::string_view method, const nlohmann::json& args) {
  std::string line = XJson::Dump({{"host", host}, {"method", method}, {"args", args}});
  Redact(line);
  if (const std::string error = engine::DataFolder::Create(); !error.empty()) {
    engine::Log::Warning("host call log unavailable: {}", error);
    return;
  }
  std::ofstream file(Path(), std::ios::app);
  file << line << '\n';
  if (!file) engine::Log::Warning("host call log unavailable: cannot write {}", Path().string());
}

}  // namespace game
