/*
 * Gives each subscription answer a text name and lets nlohmann::json store it by that name.
 * Logging and both JSON directions use one table, so their spellings agree.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

#include "sdk/config/EnumJson.h"
#include "sdk/config/EnumTable.h"

namespace game {

// The player's answer to one subscription template, as a mini-game host reports it.
enum class SubscribeMessageResult : std::int32_t { accept = 0, reject = 1, ban = 2 };

// The row count is part of the type: a new enumerator needs a row and a higher count.
inline constexpr EnumTable<SubscribeMessageResult, 3> SubscribeMessageResultNames{{{
    {SubscribeMessageResult::accept, "accept"},
    {SubscribeMessageResult::reject, "reject"},
    {SubscribeMessageResult::ban, "ban"},
}}};

inline std::string_view ToString(SubscribeMessageResult value) { return SubscribeMessageResultNames.Name(value); }

// The JSON library finds this pair by argument-dependent lookup, so both must stay in the enum's
// namespace.
inline void to_json(nlohmann::json& json, SubscribeMessageResult value) {
  WriteEnumName(json, SubscribeMessageResultNames, value);
}
inline void from_json(const nlohmann::json& json, SubscribeMessageResult& value) {
  ReadEnumName(json, SubscribeMessageResultNames, "SubscribeMessageResult", value);
}

}  // namespace game
