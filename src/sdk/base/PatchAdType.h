#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// How a patch advert is placed: centred, at the bottom, or in a rectangle of its own.
enum class PatchAdType : std::int32_t { Center = 0, Bottom = 1, Custom = 2 };

inline constexpr EnumTable<PatchAdType, 3> PatchAdTypeNames{{{
    {PatchAdType::Center, "Center"},
    {PatchAdType::Bottom, "Bottom"},
    {PatchAdType::Custom, "Custom"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(PatchAdType value) { return PatchAdTypeNames.Name(value); }

}  // namespace game
