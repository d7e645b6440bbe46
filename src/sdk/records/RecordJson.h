#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

// JSON for the SDK's plain records: every field under its own name as the key. Reading is lenient
// the way the hosts expect: a missing key or a null keeps the field's default, so a null string
// reads as "". A value of the wrong type is an error that names the field.

namespace game::record_json {

template <typename T>
void Write(nlohmann::json& json, const char* key, const T& field) {
  json[key] = field;
}

template <typename T>
void Write(nlohmann::json& json, const char* key, const std::optional<T>& field) {
  json[key] = field ? nlohmann::json(*field) : nlohmann::json(nullptr);
}

template <typename T>
void ReadValue(const nlohmann::json& value, T& field) {
  value.get_to(field);
}

template <typename T>
void ReadValue(const nlohmann::json& value, std::optional<T>& field) {
  field = value.get<T>();
}

template <typename T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  if (!json.is_object()) {
    throw std::invalid_argument("a record must be a JSON object, not " + std::string(json.type_name()));
  }
  const auto found = json.find(key);
  if (found == json.end() || found->is_null()) return;
  try {
    ReadValue(*found, field);
  } catch (const std::exception& error) {
    throw std::invalid_argument(std::string(key) + ": " + error.what());
  }
}

}  // namespace game::record_json

#define SNACKROLL_RECORD_WRITE(field) ::game::record_json::Write(json, #field, record.field);
#define SNACKROLL_RECORD_READ(field) ::game::record_json::Read(json, #field, record.field);

// Declares to_json and from_json for a record, next to it in its namespace.
#define SNACKROLL_RECORD_JSON(Type, ...)                                           \
  inline void to_json(nlohmann::json& json, const Type& record) {                  \
    json = nlohmann::json::object();                                               \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SNACKROLL_RECORD_WRITE, __VA_ARGS__)) \
  }                                                                                \
  inline void from_json(const nlohmann::json& json, Type& record) {                \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(SNACKROLL_RECORD_READ, __VA_ARGS__))  \
  }
