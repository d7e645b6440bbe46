#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "sdk/records/OrderedDictionary.h"

namespace game {

// A string-keyed dictionary of any JSON values, such as a remote configuration document.
class XJsonObject : public OrderedDictionary<nlohmann::json> {
 public:
  std::string ToJson() const;
  // Throws XJsonError when the text is not JSON or not a JSON object.
  static XJsonObject FromJson(std::string_view json);
};

}  // namespace game
