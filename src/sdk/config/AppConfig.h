/*
 * Offers one typed getter per field of the channel record, each fetching the record through
 * Asset() and copying a single value out. Nothing is kept here between calls, so two getters
 * called in a row may answer from different loads. Code that needs several fields to agree should
 * take one AppConfigAsset::Instance() and read them all from it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sdk/config/AppConfigAsset.h"

namespace game {

// Read access to the build's channel record. Each read goes through AppConfigAsset::Instance(),
// so a replaced asset shows at the next read; without the asset every read throws
// std::runtime_error, as no configuration is ever made up at run time.
class AppConfig {
 public:
  // The getters return by value on purpose: the shared_ptr from Asset() is a temporary that ends
  // with the expression, and the next load may free the record, so a returned reference could
  // dangle.
  static AppChannel CHANNEL() { return Asset()->CHANNEL; }
  static std::string VERSION() { return Asset()->VERSION; }
  static BuildType BUILD_TYPE() { return Asset()->BUILD_TYPE; }
  static std::string BUILD_DATE_TIME() { return Asset()->BUILD_DATE_TIME; }
  // This and the other channel ids are -1 when the asset has no such key.
  static std::int32_t BYTE_DANCE_ANDROID_CHANNEL_ID() { return Asset()->BYTE_DANCE_ANDROID_CHANNEL_ID; }
  static std::int32_t DOUYIN_KSDK_CHANNEL_ID() { return Asset()->DOUYIN_KSDK_CHANNEL_ID; }
  static std::int32_t KUAISHOU_KSDK_CHANNEL_ID() { return Asset()->KUAISHOU_KSDK_CHANNEL_ID; }
  static std::string KUAISHOU_APP_ID() { return Asset()->KUAISHOU_APP_ID; }
  static bool KUAISHOU_GE_IS_ON() { return Asset()->KUAISHOU_GE_IS_ON; }
  static std::string KUAISHOU_GE_ACCESS_TOKEN() { return Asset()->KUAISHOU_GE_ACCESS_TOKEN; }
  static std::int32_t KUAISHOU_GE_VERSION() { return Asset()->KUAISHOU_GE_VERSION; }
  static bool BYTE_DANCE_GE_IS_ON() { return Asset()->BYTE_DANCE_GE_IS_ON; }
  static std::string BYTE_DANCE_GE_ACCESS_TOKEN() { return Asset()->BYTE_DANCE_GE_ACCESS_TOKEN; }
  // Hands out the real key, as the access token getters do their tokens, so the result must stay
  // out of logs.
  static std::string BYTE_DANCE_GE_AES_KEY() { return Asset()->BYTE_DANCE_GE_AES_KEY; }
  static std::int32_t BYTE_DANCE_GE_VERSION() { return Asset()->BYTE_DANCE_GE_VERSION; }
  static std::int32_t HUAWEI_KSDK_CHANNEL_ID() { return Asset()->HUAWEI_KSDK_CHANNEL_ID; }
  static std::string HUAWEI_KSDK_VERSION_NAME() { return Asset()->HUAWEI_KSDK_VERSION_NAME; }
  static std::string HUAWEI_APP_ID() { return Asset()->HUAWEI_APP_ID; }
  static bool HUAWEI_KUAIGAME_GE_IS_ON() { return Asset()->HUAWEI_KUAIGAME_GE_IS_ON; }
  static std::string HUAWEI_KUAIGAME_GE_ACCESS_TOKEN() { return Asset()->HUAWEI_KUAIGAME_GE_ACCESS_TOKEN; }
  static std::int32_t HUAWEI_KUAIGAME_GE_VERSION() { return Asset()->HUAWEI_KUAIGAME_GE_VERSION; }
  static std::int32_t OPPO_KSDK_CHANNEL_ID() { return Asset()->OPPO_KSDK_CHANNEL_ID; }
  static std::int32_t VIVO_KSDK_CHANNEL_ID() { return Asset()->VIVO_KSDK_CHANNEL_ID; }
  static std::int32_t WX_KSDK_CHANNEL_ID() { return Asset()->WX_KSDK_CHANNEL_ID; }
  static std::int32_t BILIBILI_KSDK_CHANNEL_ID() { return Asset()->BILIBILI_KSDK_CHANNEL_ID; }
  static std::string BILIBILI_GE_ACCESS_TOKEN() { return Asset()->BILIBILI_GE_ACCESS_TOKEN; }
  static std::int32_t BILIBILI_GE_VERSION() { return Asset()->BILIBILI_GE_VERSION; }
  static bool BILIBILI_GE_IS_ON() { return Asset()->BILIBILI_GE_IS_ON; }

  // An environment variable may have replaced the asset's value for this host and the two below;
  // the time sites come from the asset or its defaults alone.
  static std::string MINI_GAME_SERVER_HOST() { return Asset()->MINI_GAME_SERVER_HOST; }
  static std::string APP_SERVER_HOST() { return Asset()->APP_SERVER_HOST; }
  static std::string OLD_SERVER_HOST() { return Asset()->OLD_SERVER_HOST; }
  static std::vector<std::string> SEA_TIME_SITES() { return Asset()->SEA_TIME_SITES; }

 private:
  // Never returns null: a failed load throws instead, which is why the getters dereference the
  // result unchecked.
  static std::shared_ptr<const AppConfigAsset> Asset();
};

}  // namespace game
