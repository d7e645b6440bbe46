#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "sdk/records/OrderedDictionary.h"

namespace game {

// One property value of an analytics event: nothing, text, an integer, a float or a bool.
using KVValue = std::variant<std::nullptr_t, std::string, std::int32_t, std::int64_t, float, double, bool>;

// The property bag of one analytics event or one user-property report.
using KVItems = OrderedDictionary<KVValue>;

// The value kinds that channel analytics SDKs take.
using TrackValue = std::variant<std::int32_t, std::int64_t, float, double, std::string>;
using TrackDictionary = OrderedDictionary<TrackValue>;

class KVItemsExtension {
 public:
  // Nothing becomes the integer 1, a bool the text "true" or "false"; numbers and text stay.
  static TrackDictionary ToTrackDictionaryData(const KVItems& items);
};

// A bag travels as a JSON object.
void to_json(nlohmann::json& json, const KVItems& items);
void from_json(const nlohmann::json& json, KVItems& items);

}  // namespace game

// A variant lives in std, out of reach of argument-dependent lookup, so its JSON form is declared
// here. Reading takes an integer as 32 bits when it fits and 64 bits otherwise; arrays and objects
// are not property values and are an error.
template <>
struct nlohmann::adl_serializer<game::KVValue> {
  static void to_json(nlohmann::json& json, const game::KVValue& value);
  static void from_json(const nlohmann::json& json, game::KVValue& value);
};
