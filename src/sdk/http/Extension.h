#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace game {

// Lenient conversions of loosely typed values (remote configuration, host answers). A value that
// already has the target type is returned as it is; any other is read from its text form. Each
// throws std::invalid_argument when that fails, or when the number does not fit the type.
class Extension {
 public:
  static std::int64_t ToXLong(const nlohmann::json& value);
  static std::int32_t ToXInt(const nlohmann::json& value);
  static float ToXFloat(const nlohmann::json& value);
  static double ToXDouble(const nlohmann::json& value);
  // Only a bool is accepted: the text "true" is an error.
  static bool ToXBool(const nlohmann::json& value);
  static std::string ToXJson(const nlohmann::json& value);
};

}  // namespace game
