#pragma once
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class XJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The SDK layer's JSON facade: records write every field under its own name (their to_json and
// from_json sit next to them).
class XJson {
 public:
  // Compact JSON. Text that is not valid UTF-8 is written with replacement characters rather
  // than failing, so serialising never throws.
  template <typename T>
  static std::string ToJson(const T& value) {
    return Dump(nlohmann::json(value));
  }

  // Throws XJsonError saying what is wrong, never quoting the text: not JSON at all (with the byte
  // of the fault), or the wrong shape for T.
  template <typename T>
  static T FromJson(std::string_view json) {
    const nlohmann::json parsed = Parse(json);
    try {
      return parsed.get<T>();
    } catch (const std::exception& error) {
      throw XJsonError(std::string("JSON of the wrong shape: ") + error.what());
    }
  }

  static std::string Dump(const nlohmann::json& json);
  static nlohmann::json Parse(std::string_view json);
};

}  // namespace game
