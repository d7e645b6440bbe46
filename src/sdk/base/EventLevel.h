#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// How important an analytics event is; channels may drop the low levels.
enum class EventLevel : std::int32_t { Level_0 = 0, Level_1 = 1, Level_2 = 2, Level_3 = 3, Level_4 = 4, Level_5 = 5, Level_6 = 6, Level_7 = 7, Level_8 = 8, Level_9 = 9, Level_10 = 10 };

inline constexpr EnumTable<EventLevel, 11> EventLevelNames{{{
    {EventLevel::Level_0, "Level_0"},
    {EventLevel::Level_1, "Level_1"},
    {EventLevel::Level_2, "Level_2"},
    {EventLevel::Level_3, "Level_3"},
    {EventLevel::Level_4, "Level_4"},
    {EventLevel::Level_5, "Level_5"},
    {EventLevel::Level_6, "Level_6"},
    {EventLevel::Level_7, "Level_7"},
    {EventLevel::Level_8, "Level_8"},
    {EventLevel::Level_9, "Level_9"},
    {EventLevel::Level_10, "Level_10"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(EventLevel value) { return EventLevelNames.Name(value); }

}  // namespace game
