/*
 * Loads the channel record from its JSON asset, lays environment values over it and remembers why
 * the last load failed. Instance() runs Load(), which reads the text, parses it with FromJson()
 * and then calls ApplyEnvironment(); a failure goes through Refuse(), which logs it and gives
 * null. The loaded record and the problem text are function-level statics without a lock of their
 * own. Two field tables decide which members the environment may override and which are hidden in
 * debug output.
 */
#include "sdk/config/AppConfigAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/AssetText.h"
#include "sdk/records/RecordJson.h"

namespace game {

// The JSON conversions work from this list, so a field added to the struct must be added here too.
SNACKROLL_RECORD_JSON(AppConfigAsset, CHANNEL, VERSION, BUILD_TYPE, BUILD_DATE_TIME, BYTE_DANCE_ANDROID_CHANNEL_ID,
                      DOUYIN_KSDK_CHANNEL_ID, KUAISHOU_KSDK_CHANNEL_ID, KUAISHOU_APP_ID, KUAISHOU_GE_IS_ON,
                      KUAISHOU_GE_ACCESS_TOKEN, KUAISHOU_GE_VERSION, BYTE_DANCE_GE_IS_ON, BYTE_DANCE_GE_ACCESS_TOKEN,
                      BYTE_DANCE_GE_AES_KEY, BYTE_DANCE_GE_VERSION, HUAWEI_KSDK_CHANNEL_ID, HUAWEI_KSDK_VERSION_NAME,
                      HUAWEI_APP_ID, HUAWEI_KUAIGAME_GE_ACCESS_TOKEN, HUAWEI_KUAIGAME_GE_VERSION,
                      HUAWEI_KUAIGAME_GE_IS_ON, WX_KSDK_CHANNEL_ID, VIVO_KSDK_CHANNEL_ID, OPPO_KSDK_CHANNEL_ID,
                      BILIBILI_KSDK_CHANNEL_ID, BILIBILI_GE_ACCESS_TOKEN, BILIBILI_GE_VERSION, BILIBILI_GE_IS_ON,
                      MINI_GAME_SERVER_HOST, APP_SERVER_HOST, OLD_SERVER_HOST, SEA_TIME_SITES)

namespace {

// Pairs a field's name with a pointer to the member, so one loop can handle several fields for
// whichever asset it is given.
struct TextField {
  std::string_view name;
  std::string AppConfigAsset::*field;
};

// A new secret must get a row here: the table drives the environment override, SecretValues() and
// the redaction, and a secret left out would be printed in full by ToRedactedString().
constexpr std::array<TextField, 5> kSecrets = {{
    {"KUAISHOU_GE_ACCESS_TOKEN", &AppConfigAsset::KUAISHOU_GE_ACCESS_TOKEN},
    {"BYTE_DANCE_GE_ACCESS_TOKEN", &AppConfigAsset::BYTE_DANCE_GE_ACCESS_TOKEN},
    {"BYTE_DANCE_GE_AES_KEY", &AppConfigAsset::BYTE_DANCE_GE_AES_KEY},
    {"HUAWEI_KUAIGAME_GE_ACCESS_TOKEN", &AppConfigAsset::HUAWEI_KUAIGAME_GE_ACCESS_TOKEN},
    {"BILIBILI_GE_ACCESS_TOKEN", &AppConfigAsset::BILIBILI_GE_ACCESS_TOKEN},
}};

constexpr std::array<TextField, 3> kServerHosts = {{
    {"MINI_GAME_SERVER_HOST", &AppConfigAsset::MINI_GAME_SERVER_HOST},
    {"APP_SERVER_HOST", &AppConfigAsset::APP_SERVER_HOST},
    {"OLD_SERVER_HOST", &AppConfigAsset::OLD_SERVER_HOST},
}};

std::shared_ptr<const AppConfigAsset>& Loaded() {
  static std::shared_ptr<const AppConfigAsset> loaded;
  return loaded;
}

std::string& Problem() {
  static std::string problem;
  return problem;
}

// Every read loads the asset again; the same fault is said once, not at every read.
std::shared_ptr<const AppConfigAsset> Refuse(std::string problem) {
  // If the asset is missing on three reads in a row, only the first logs. A successful load clears
  // the stored text, so the same fault is logged again if it returns.
  if (problem == Problem()) return nullptr;
  engine::Log::Error("[AppConfigAsset] the asset {} {}", AppConfigAsset::kResourceName, problem);
  Problem() = std::move(problem);
  return nullptr;
}

std::shared_ptr<const AppConfigAsset> Load() {
  const auto text = engine::AssetText::Read(std::string(AppConfigAsset::kResourceName) + ".json");
  if (!text) return Refuse("is missing");
  try {
    auto asset = std::make_shared<AppConfigAsset>(AppConfigAsset::FromJson(*text));
    asset->ApplyEnvironment();
    // Cleared only once parsing and the overrides are done, so an empty problem means the load
    // succeeded.
    Problem().clear();
    return asset;
  } catch (const std::invalid_argument& error) {
    return Refuse(std::string("cannot be read: ") + error.what());
  }
}

}  // namespace

std::shared_ptr<const AppConfigAsset> AppConfigAsset::Instance() {
  // A failed load stores null over the earlier record. Callers still holding that record keep it
  // alive through their own shared_ptr.
  Loaded() = Load();
  return Loaded();
}

const std::string& AppConfigAsset::LastProblem() { return Problem(); }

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

// Must run after the JSON is read, or the asset's values would overwrite those of the environment.
void AppConfigAsset::ApplyEnvironment() {
  const auto apply = [this](const TextField& text) {
    const std::string variable = std::string(kEnvironmentPrefix) + std::string(text.name);
    // A variable that is set but empty also counts: SNACKROLL_APP_SERVER_HOST= leaves
    // APP_SERVER_HOST empty, while an unset one leaves the asset's value.
    if (const char* value = std::getenv(variable.c_str())) this->*text.field = value;
  };
  std::ranges::for_each(kSecrets, apply);
  std::ranges::for_each(kServerHosts, apply);
}

std::vector<std::string> AppConfigAsset::SecretValues() const {
  std::vector<std::string> values;
  for (const TextField& secret : kSecrets) values.push_back(this->*secret.field);
  return values;
}

std::string AppConfigAsset::ToRedactedString() const {
  nlohmann::json json = *this;
  for (const TextField& secret : kSecrets) {
    // An empty secret stays "" in the output, which shows that it is not configured without giving
    // anything away.
    if (!(this->*secret.field).empty()) json[std::string(secret.name)] = "<redacted>";
  }
  return json.dump();
}

}  // namespace game
