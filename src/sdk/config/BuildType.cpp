/*
 * Ties the build stages to their names for text and JSON through one shared table.
 */
#include "sdk/config/BuildType.h"

#include "sdk/config/EnumJson.h"

namespace game {

const EnumTable<BuildType, 5> BuildTypeNames({{
    {BuildType::Base, "Base"},
    {BuildType::Alpha, "Alpha"},
    {BuildType::Beta, "Beta"},
    {BuildType::RC, "RC"},
    {BuildType::Release, "Release"},
}});

std::string_view ToString(BuildType type) { return BuildTypeNames.Name(type); }

void to_json(nlohmann::json& json, BuildType type) { WriteEnumName(json, BuildTypeNames, type); }

// An unlisted name throws before type is assigned, so the caller's value stays as it was.
void from_json(const nlohmann::json& json, BuildType& type) { ReadEnumName(json, BuildTypeNames, "BuildType", type); }

}  // namespace game
