/*
 * Converts between the insertion-ordered dictionary and JSON text, leaving parsing and dumping to
 * XJson.
 */
#include "sdk/http/XJsonObject.h"

#include "sdk/http/XJson.h"

namespace game {

std::string XJsonObject::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  // Insertion order is lost here, since nlohmann::json sorts object keys: b then a is written as
  // a, b.
  for (const auto& [key, value] : *this) json[key] = value;
  return XJson::Dump(json);
}

XJsonObject XJsonObject::FromJson(std::string_view json) {
  const nlohmann::json parsed = XJson::Parse(json);
  if (!parsed.is_object()) throw XJsonError(std::string("a JSON object was expected, not ") + parsed.type_name());
  XJsonObject object;
  // Add throws on a key already present, but a parsed object holds each key once.
  for (const auto& [key, value] : parsed.items()) object.Add(key, value);
  return object;
}

}  // namespace game
