#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

#include "sdk/config/EnumTable.h"

namespace game {

// The build stage; its lower-case name ends the version code.
enum class BuildType : std::int32_t { Base = 0, Alpha = 1, Beta = 2, RC = 3, Release = 4 };

extern const EnumTable<BuildType, 5> BuildTypeNames;

std::string_view ToString(BuildType type);

void to_json(nlohmann::json& json, BuildType type);
void from_json(const nlohmann::json& json, BuildType& type);

}  // namespace game
