#include "sdk/config/AppConfigAsset.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AssetText.h"
#include "sdk/records/RecordJson.h"

namespace game {

SNACKROLL_RECORD_JSON(AppConfigAsset, CHANNEL, VERSION, BUILD_TYPE, BUILD_DATE_TIME, BYTE_DANCE_ANDROID_CHANNEL_ID,
                      DOUYIN_KSDK_CHANNEL_ID, KUAISHOU_KSDK_CHANNEL_ID, KUAISHOU_APP_ID, KUAISHOU_GE_IS_ON,
                      KUAISHOU_GE_ACCESS_TOKEN, KUAISHOU_GE_VERSION, BYTE_DANCE_GE_IS_ON, BYTE_DANCE_GE_ACCESS_TOKEN,
                      BYTE_DANCE_GE_AES_KEY, BYTE_DANCE_GE_VERSION, HUAWEI_KSDK_CHANNEL_ID, HUAWEI_KSDK_VERSION_NAME,
                      HUAWEI_APP_ID, HUAWEI_KUAIGAME_GE_ACCESS_TOKEN, HUAWEI_KUAIGAME_GE_VERSION,
                      HUAWEI_KUAIGAME_GE_IS_ON, WX_KSDK_CHANNEL_ID, VIVO_KSDK_CHANNEL_ID, OPPO_KSDK_CHANNEL_ID,
                      BILIBILI_KSDK_CHANNEL_ID, BILIBILI_GE_ACCESS_TOKEN, BILIBILI_GE_VERSION, BILIBILI_GE_IS_ON,
                      MINI_GAME_SERVER_HOST, APP_SERVER_HOST, OLD_SERVER_HOST, SEA_TIME_SITES)

namespace {

struct Secret {
  std::string_view name;
  std::string AppConfigAsset::*field;
};

constexpr std::array<Secret, 5> kSecrets = {{
    {"KUAISHOU_GE_ACCESS_TOKEN", &AppConfigAsset::KUAISHOU_GE_ACCESS_TOKEN},
    {"BYTE_DANCE_GE_ACCESS_TOKEN", &AppConfigAsset::BYTE_DANCE_GE_ACCESS_TOKEN},
    {"BYTE_DANCE_GE_AES_KEY", &AppConfigAsset::BYTE_DANCE_GE_AES_KEY},
    {"HUAWEI_KUAIGAME_GE_ACCESS_TOKEN", &AppConfigAsset::HUAWEI_KUAIGAME_GE_ACCESS_TOKEN},
    {"BILIBILI_GE_ACCESS_TOKEN", &AppConfigAsset::BILIBILI_GE_ACCESS_TOKEN},
}};

std::shared_ptr<const AppConfigAsset>& Loaded() {
  static std::shared_ptr<const AppConfigAsset> loaded;
  return loaded;
}

std::shared_ptr<const AppConfigAsset> Load() {
  const auto text = engine::AssetText::Read(std::string(AppConfigAsset::kResourceName) + ".json");
  if (!text) {
    engine::Log::Error("[AppConfigAsset] the asset {} is missing", AppConfigAsset::kResourceName);
    return nullptr;
  }
  try {
    auto asset = std::make_shared<AppConfigAsset>(AppConfigAsset::FromJson(*text));
    asset->ApplySecretEnvironment();
    return asset;
  } catch (const std::invalid_argument& error) {
    engine::Log::Error("[AppConfigAsset] the asset {} cannot be read: {}", AppConfigAsset::kResourceName, error.what());
    return nullptr;
  }
}

}  // namespace

std::shared_ptr<const AppConfigAsset> AppConfigAsset::Instance() {
  Loaded() = Load();
  return Loaded();
}

AppConfigAsset AppConfigAsset::FromJson(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text near the fault, which may be a secret.
    throw std::invalid_argument("invalid JSON at byte " + std::to_string(error.byte));
  }
  AppConfigAsset asset;
  from_json(json, asset);
  return asset;
}

void AppConfigAsset::ApplySecretEnvironment() {
  for (const Secret& secret : kSecrets) {
    const std::string variable = std::string(kSecretEnvironmentPrefix) + std::string(secret.name);
    if (const char* value = std::getenv(variable.c_str())) this->*secret.field = value;
  }
}

std::string AppConfigAsset::ToRedactedString() const {
  nlohmann::json json = *this;
  for (const Secret& secret : kSecrets) {
    if (!(this->*secret.field).empty()) json[std::string(secret.name)] = "<redacted>";
  }
  return json.dump();
}

}  // namespace game
