#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// The kind of device the channel runs on.
enum class DeviceType : std::int32_t { UnKnown = 0, Window = 1, Android = 2, Ios = 3, Mac = 4, Devtools = 5 };

inline constexpr EnumTable<DeviceType, 6> DeviceTypeNames{{{
    {DeviceType::UnKnown, "UnKnown"},
    {DeviceType::Window, "Window"},
    {DeviceType::Android, "Android"},
    {DeviceType::Ios, "Ios"},
    {DeviceType::Mac, "Mac"},
    {DeviceType::Devtools, "Devtools"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(DeviceType value) { return DeviceTypeNames.Name(value); }

}  // namespace game
