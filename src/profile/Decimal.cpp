/*
 * Turns a long double into the fewest significant digits that read back to the same value, and
 * reads such text back, refusing whatever is not one whole finite number.
 */
#include "profile/Decimal.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace game {
namespace {

std::string Format(long double value, int precision) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lg", precision, value);
  return text;
}

}  // namespace

Decimal::Decimal(long double value) : value_(value) {
  if (!std::isfinite(value)) throw std::invalid_argument("a decimal must be a finite number");
}

std::string Decimal::ToText() const {
  // 0.125 gives "0.1", then "0.12", then "0.125" at precision 3, the first that reads back equal.
  for (int precision = 1; precision < LDBL_DECIMAL_DIG; ++precision) {
    std::string text = Format(value_, precision);
    if (std::strtold(text.c_str(), nullptr) == value_) return text;
  }
  return Format(value_, LDBL_DECIMAL_DIG);
}

Decimal Decimal::Parse(const std::string& text) {
  // strtold would skip leading spaces, so the first character is checked beforehand.
  const bool startsLikeNumber =
      !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '+' || text[0] == '.');
  char* end = nullptr;
  // strtold leaves errno alone on success, so an old ERANGE would otherwise reject good text.
  errno = 0;
  const long double value = startsLikeNumber ? std::strtold(text.c_str(), &end) : 0.0L;
  if (!startsLikeNumber || end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
    throw std::invalid_argument("not a decimal number: \"" + text + "\"");
  }
  return Decimal(value);
}

}  // namespace game
