#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// What the player did with a cross-promotion entry.
enum class CrossActionType : std::int32_t { Show = 0, Click = 1 };

inline constexpr EnumTable<CrossActionType, 2> CrossActionTypeNames{{{
    {CrossActionType::Show, "Show"},
    {CrossActionType::Click, "Click"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(CrossActionType value) { return CrossActionTypeNames.Name(value); }

}  // namespace game
