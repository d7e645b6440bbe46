#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// Analytics events that channels treat specially.
enum class SpecialEventName : std::int32_t { ShareAction = 1, TutorialFinish = 2, GameReady = 3, ClickVideo = 4 };

inline constexpr EnumTable<SpecialEventName, 4> SpecialEventNameNames{{{
    {SpecialEventName::ShareAction, "ShareAction"},
    {SpecialEventName::TutorialFinish, "TutorialFinish"},
    {SpecialEventName::GameReady, "GameReady"},
    {SpecialEventName::ClickVideo, "ClickVideo"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(SpecialEventName value) { return SpecialEventNameNames.Name(value); }

// Property keys of special events.
struct SpecialEventPropKey {
  static constexpr std::string_view COST_TIME_MS = "CostTimeMs";
};

}  // namespace game
