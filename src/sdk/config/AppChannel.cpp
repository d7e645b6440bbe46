/*
 * Ties each distribution channel to the name used for it in text and JSON. One table serves both
 * directions, so writing a channel and reading it back gives the same value.
 */
#include "sdk/config/AppChannel.h"

#include "sdk/config/EnumJson.h"

namespace game {

// A new channel needs its enum value, a row here and the count 26 raised in both this definition
// and the header's extern declaration. Assets store these strings, so changing one makes assets
// that hold the old spelling unreadable.
const EnumTable<AppChannel, 26> AppChannelNames({{
    {AppChannel::Ost, "Ost"},
    {AppChannel::Google, "Google"},
    {AppChannel::IOSInland, "IOSInland"},
    {AppChannel::IOSOverseas, "IOSOverseas"},
    {AppChannel::ByteDanceMiniGame, "ByteDanceMiniGame"},
    {AppChannel::Test, "Test"},
    {AppChannel::WeChat, "WeChat"},
    {AppChannel::ByteDanceMiniGameIOS, "ByteDanceMiniGameIOS"},
    {AppChannel::OppoMini, "OppoMini"},
    {AppChannel::VivoMini, "VivoMini"},
    {AppChannel::RexaGoogle, "RexaGoogle"},
    {AppChannel::WeChat_Elm, "WeChat_Elm"},
    {AppChannel::Vivo_Elm, "Vivo_Elm"},
    {AppChannel::Oppo_Elm, "Oppo_Elm"},
    {AppChannel::WeChat_KSDK, "WeChat_KSDK"},
    {AppChannel::Vivo_KSDK, "Vivo_KSDK"},
    {AppChannel::Oppo_KSDK, "Oppo_KSDK"},
    {AppChannel::Douyin_KSDK_Android, "Douyin_KSDK_Android"},
    {AppChannel::Douyin_KSDK_IOS, "Douyin_KSDK_IOS"},
    {AppChannel::IOS_Vrug_China, "IOS_Vrug_China"},
    {AppChannel::IOS_Vrug_Sea, "IOS_Vrug_Sea"},
    {AppChannel::Android_Light, "Android_Light"},
    {AppChannel::Kuaishou_KSDK_Android, "Kuaishou_KSDK_Android"},
    {AppChannel::Huawei_KSDK, "Huawei_KSDK"},
    {AppChannel::Bilibili_KSDK, "Bilibili_KSDK"},
    {AppChannel::Kuaishou_KSDK, "Kuaishou_KSDK"},
}});

std::string_view ToString(AppChannel channel) { return AppChannelNames.Name(channel); }

void to_json(nlohmann::json& json, AppChannel channel) { WriteEnumName(json, AppChannelNames, channel); }

// The type name passed here only serves the error text, as in: no AppChannel is named "Foo".
void from_json(const nlohmann::json& json, AppChannel& channel) {
  ReadEnumName(json, AppChannelNames, "AppChannel", channel);
}

}  // namespace game
