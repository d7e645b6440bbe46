#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// The network the device is on, as channels report it.
enum class NetworkType : std::int32_t { WIFI = 0, _5G = 1, _4G = 2, _3G = 3, _2G = 4, NO = 5, UnKnown = 6 };

inline constexpr EnumTable<NetworkType, 7> NetworkTypeNames{{{
    {NetworkType::WIFI, "WIFI"},
    {NetworkType::_5G, "_5G"},
    {NetworkType::_4G, "_4G"},
    {NetworkType::_3G, "_3G"},
    {NetworkType::_2G, "_2G"},
    {NetworkType::NO, "NO"},
    {NetworkType::UnKnown, "UnKnown"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(NetworkType value) { return NetworkTypeNames.Name(value); }

}  // namespace game
