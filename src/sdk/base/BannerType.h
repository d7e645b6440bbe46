#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// Where a banner advert sits.
enum class BannerType : std::int32_t { Bottom = 0, Top = 1 };

inline constexpr EnumTable<BannerType, 2> BannerTypeNames{{{
    {BannerType::Bottom, "Bottom"},
    {BannerType::Top, "Top"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(BannerType value) { return BannerTypeNames.Name(value); }

}  // namespace game
