/*
 * Converts JSON values by taking a value of a matching JSON type directly and parsing anything
 * else from its text. ToInteger and ToReal make that choice for the numeric conversions and share
 * ParseText as the fallback. Integers taken directly pass a range check first, so a large number
 * is refused instead of being cut down to the target type.
 */
#include "sdk/http/Extension.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "sdk/http/XJson.h"

namespace game {
namespace {

// A JSON string yields its bare characters, without the quotes a dump would add, so the string
// "12" can be parsed as the number 12.
std::string TextForm(const nlohmann::json& value) {
  return value.is_string() ? value.get<std::string>() : XJson::Dump(value);
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The whole text must be the number, give or take surrounding blanks and a leading "+".
template <typename Number>
Number ParseText(const nlohmann::json& value, std::string_view typeName) {
  const std::string text = TextForm(value);
  std::string_view digits = TrimBlanks(text);
  // std::from_chars accepts a leading minus but not a plus, so "+5" has to become "5" first.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error == std::errc::result_out_of_range) {
    throw std::invalid_argument("\"" + text + "\" is out of range for " + std::string(typeName));
  }
  // from_chars stops at the first character it cannot use and still reports success, so the end
  // position must be checked too: "12.5" read as an integer stops at the dot and is refused.
  if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
    throw std::invalid_argument("\"" + text + "\" cannot be read as " + std::string(typeName));
  }
  return number;
}

template <typename Integer>
bool FitsIn(const nlohmann::json& integer) {
  // Unsigned values are compared as unsigned because one above the signed 64-bit maximum would
  // turn negative if read as signed. For a 32-bit target, 3000000000 exceeds 2147483647 and does
  // not fit.
  if (integer.is_number_unsigned()) {
    return integer.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max());
  }
  const auto signedValue = integer.get<std::int64_t>();
  return signedValue >= std::numeric_limits<Integer>::min() && signedValue <= std::numeric_limits<Integer>::max();
}

template <typename Integer>
Integer ToInteger(const nlohmann::json& value, std::string_view typeName) {
  if (value.is_number_integer()) {
    if (!FitsIn<Integer>(value)) {
      throw std::invalid_argument(XJson::Dump(value) + " is out of range for " + std::string(typeName));
    }
    return value.get<Integer>();
  }
  return ParseText<Integer>(value, typeName);
}

template <typename Real>
Real ToReal(const nlohmann::json& value, std::string_view typeName) {
  // A JSON integer is not a float to the library, so it takes the text path, as a numeric string
  // does.
  if (value.is_number_float()) return value.get<Real>();
  return ParseText<Real>(value, typeName);
}

}  // namespace

std::int64_t Extension::ToXLong(const nlohmann::json& value) {
  return ToInteger<std::int64_t>(value, "a 64-bit integer");
}

std::int32_t Extension::ToXInt(const nlohmann::json& value) {
  return ToInteger<std::int32_t>(value, "a 32-bit integer");
}

float Extension::ToXFloat(const nlohmann::json& value) { return ToReal<float>(value, "a float"); }

double Extension::ToXDouble(const nlohmann::json& value) { return ToReal<double>(value, "a double"); }

bool Extension::ToXBool(const nlohmann::json& value) {
  if (!value.is_boolean()) throw std::invalid_argument(XJson::Dump(value) + " is not a bool");
  return value.get<bool>();
}

std::string Extension::ToXJson(const nlohmann::json& value) { return XJson::Dump(value); }

}  // namespace game
