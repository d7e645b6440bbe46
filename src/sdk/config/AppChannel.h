#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// The distribution channel a build is made for. There is no value 0.
enum class AppChannel : std::int32_t {
  Ost = 1,
  Google = 2,
  IOSInland = 3,
  IOSOverseas = 4,
  ByteDanceMiniGame = 5,
  Test = 6,
  WeChat = 7,
  ByteDanceMiniGameIOS = 8,
  OppoMini = 9,
  VivoMini = 10,
  RexaGoogle = 11,
  WeChat_Elm = 12,
  Vivo_Elm = 13,
  Oppo_Elm = 14,
  WeChat_KSDK = 15,
  Vivo_KSDK = 16,
  Oppo_KSDK = 17,
  Douyin_KSDK_Android = 18,
  Douyin_KSDK_IOS = 19,
  IOS_Vrug_China = 20,
  IOS_Vrug_Sea = 21,
  Android_Light = 22,
  Kuaishou_KSDK_Android = 23,
  Huawei_KSDK = 24,
  Bilibili_KSDK = 25,
  Kuaishou_KSDK = 26,
};

extern const EnumTable<AppChannel, 26> AppChannelNames;

std::string_view ToString(AppChannel channel);

// Written by name in assets ("Ost"); reading an unknown name is an error.
void to_json(nlohmann::json& json, AppChannel channel);
void from_json(const nlohmann::json& json, AppChannel& channel);

}  // namespace game
