#pragma once
#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// Codes of the host's extra callbacks to the facade.
enum class CallBackCode : std::int32_t { IntersOnClose = 0 };

inline constexpr EnumTable<CallBackCode, 1> CallBackCodeNames{{{
    {CallBackCode::IntersOnClose, "IntersOnClose"},
}}};

// The value's name, as the SDK's log lines write it.
inline std::string_view ToString(CallBackCode value) { return CallBackCodeNames.Name(value); }

}  // namespace game
