/*
 * Turns property bags into JSON, JSON into bags, and bags into the narrower value set that channel
 * SDKs take. The bag functions walk the entries and hand each value to the variant's serializer,
 * which maps JSON types to the alternatives of KVValue. Unsupported JSON is reported with
 * std::invalid_argument.
 */
#include "sdk/records/KVItems.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace game {
namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for clang before 17, which does not deduce an aggregate's arguments.
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The null and bool overloads win for exactly those types; numbers and text fall to the generic
// one, which keeps their type.
TrackValue ToTrackValue(const KVValue& value) {
  return std::visit(Overloaded{
                        [](std::nullptr_t) -> TrackValue { return std::int32_t{1}; },
                        [](bool flag) -> TrackValue { return std::string(flag ? "true" : "false"); },
                        [](const auto& kept) -> TrackValue { return kept; },
                    },
                    value);
}

// 2147483647 stays 32 bits, while 2147483648 is returned as 64 bits.
KVValue IntegerValue(std::int64_t value) {
  if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
    return static_cast<std::int32_t>(value);
  }
  return value;
}

}  // namespace

TrackDictionary KVItemsExtension::ToTrackDictionaryData(const KVItems& items) {
  TrackDictionary data;
  for (const auto& [key, value] : items) data.Set(key, ToTrackValue(value));
  return data;
}

void to_json(nlohmann::json& json, const KVItems& items) {
  // An empty bag must be written as {}, not as null.
  json = nlohmann::json::object();
  for (const auto& [key, value] : items) json[key] = value;
}

void from_json(const nlohmann::json& json, KVItems& items) {
  if (!json.is_object()) throw std::invalid_argument("a property bag must be a JSON object");
  // Old entries are dropped first, so a value that throws later leaves only the entries read
  // before it.
  items = KVItems{};
  for (const auto& [key, value] : json.items()) items.Add(key, value.get<KVValue>());
}

}  // namespace game

void nlohmann::adl_serializer<game::KVValue>::to_json(nlohmann::json& json, const game::KVValue& value) {
  // A float becomes a JSON double, so it reads back as double rather than float.
  std::visit([&json](const auto& held) { json = held; }, value);
}

void nlohmann::adl_serializer<game::KVValue>::from_json(const nlohmann::json& json, game::KVValue& value) {
  using game::IntegerValue;
  switch (json.type()) {
    case nlohmann::json::value_t::null: value = nullptr; return;
    case nlohmann::json::value_t::string: value = json.get<std::string>(); return;
    case nlohmann::json::value_t::boolean: value = json.get<bool>(); return;
    case nlohmann::json::value_t::number_integer: value = IntegerValue(json.get<std::int64_t>()); return;
    case nlohmann::json::value_t::number_unsigned:
      // The parser gives non-negative integers this type, so a plain 5 arrives here. Anything
      // above 9223372036854775807 does not fit the signed type and breaks out to the throw below.
      if (json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) break;
      value = IntegerValue(json.get<std::int64_t>());
      return;
    case nlohmann::json::value_t::number_float: value = json.get<double>(); return;
    default: break;
  }
  throw std::invalid_argument("a property value must be text, a number, a bool or null, not " + json.dump());
}
