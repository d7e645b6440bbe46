#include "sdk/http/XJson.h"

namespace game {

std::string XJson::Dump(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json XJson::Parse(std::string_view json) {
  try {
    return nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    // The parser's own message quotes the text near the fault, which may carry a secret.
    throw XJsonError("not valid JSON at byte " + std::to_string(error.byte));
  }
}

}  // namespace game
