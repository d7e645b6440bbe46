#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/config/AppChannel.h"
#include "sdk/config/BuildType.h"

namespace game {

// The build's channel record, shipped as a JSON asset. The defaults are what a new asset gets;
// a key the asset leaves out keeps its default.
//
// The access tokens and the AES key are secrets, and nothing prints them: use ToRedactedString()
// for any debug print. Each secret, and each server host, may also come from the environment
// variable SNACKROLL_<FIELD> (which wins over the asset), so a build can be pointed at a server
// of one's own without editing the asset.
struct AppConfigAsset {
  static constexpr std::string_view kResourceName = "Config/ZeltoSdk_AppConfig";
  static constexpr std::string_view kEnvironmentPrefix = "SNACKROLL_";

  AppChannel CHANNEL = AppChannel::Ost;
  std::string VERSION = "1.0.0";
  BuildType BUILD_TYPE = BuildType::Release;
  std::string BUILD_DATE_TIME = "230830";
  std::int32_t BYTE_DANCE_ANDROID_CHANNEL_ID = -1;
  std::int32_t DOUYIN_KSDK_CHANNEL_ID = -1;
  std::int32_t KUAISHOU_KSDK_CHANNEL_ID = -1;
  std::string KUAISHOU_APP_ID;
  bool KUAISHOU_GE_IS_ON = true;
  std::string KUAISHOU_GE_ACCESS_TOKEN;
  std::int32_t KUAISHOU_GE_VERSION = 1;
  bool BYTE_DANCE_GE_IS_ON = true;
  std::string BYTE_DANCE_GE_ACCESS_TOKEN;
  std::string BYTE_DANCE_GE_AES_KEY;
  std::int32_t BYTE_DANCE_GE_VERSION = 0;
  std::int32_t HUAWEI_KSDK_CHANNEL_ID = -1;
  std::string HUAWEI_KSDK_VERSION_NAME;
  std::string HUAWEI_APP_ID;
  std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN;
  std::int32_t HUAWEI_KUAIGAME_GE_VERSION = 1;
  bool HUAWEI_KUAIGAME_GE_IS_ON = false;
  std::int32_t WX_KSDK_CHANNEL_ID = -1;
  std::int32_t VIVO_KSDK_CHANNEL_ID = -1;
  std::int32_t OPPO_KSDK_CHANNEL_ID = -1;
  std::int32_t BILIBILI_KSDK_CHANNEL_ID = -1;
  std::string BILIBILI_GE_ACCESS_TOKEN;
  std::int32_t BILIBILI_GE_VERSION = 1;
  bool BILIBILI_GE_IS_ON = false;

  // Where the server-info lookups go: the scheme and host of each publisher endpoint (the paths
  // are fixed by HttpApi), and the world-wide sites whose "Date" header overseas builds read.
  std::string MINI_GAME_SERVER_HOST = "https://minigame.zeltogames.com";
  std::string APP_SERVER_HOST = "https://app.zeltogames.com";
  std::string OLD_SERVER_HOST = "https://time.zeltogames.com";
  std::vector<std::string> SEA_TIME_SITES = {"https://www.google.com", "https://www.microsoft.com",
                                             "https://www.apple.com", "https://www.amazon.com"};

  // Loads the asset by its resource name on every call and keeps the last load; null when the
  // asset is missing or unreadable (the reason is logged once until it changes, never the
  // content).
  static std::shared_ptr<const AppConfigAsset> Instance();
  // Why the last Instance() was null ("is missing", "cannot be read: ..."); empty after a load.
  static const std::string& LastProblem();

  // Throws std::invalid_argument naming the fault (a field, or the byte of a JSON syntax error),
  // never quoting the text.
  static AppConfigAsset FromJson(std::string_view text);

  // Takes each secret and server host from its environment variable when that is set.
  void ApplyEnvironment();

  // The secrets' values, empty ones included.
  std::vector<std::string> SecretValues() const;

  // Every field as JSON, with each non-empty secret replaced by "<redacted>".
  std::string ToRedactedString() const;
};

}  // namespace game
