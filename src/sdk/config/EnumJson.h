#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "sdk/config/EnumTable.h"

namespace game {

// Enumerations travel in JSON by name, so an asset stays readable and a renumbering shows up.
template <typename Enum, std::size_t Count>
void WriteEnumName(nlohmann::json& json, const EnumTable<Enum, Count>& table, Enum value) {
  json = std::string(table.Name(value));
}

template <typename Enum, std::size_t Count>
void ReadEnumName(const nlohmann::json& json, const EnumTable<Enum, Count>& table, std::string_view typeName,
                  Enum& value) {
  const auto found = table.FromName(json.get<std::string>());
  if (!found) {
    throw std::invalid_argument("no " + std::string(typeName) + " is named \"" + json.get<std::string>() + "\"");
  }
  value = *found;
}

}  // namespace game
