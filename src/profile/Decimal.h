#pragma once
#include <string>

namespace game {

// A decimal number kept as a long double (64-bit mantissa on x86-64, 18 significant decimal digits).
// We chose it over a fixed-point type because nothing in the game does money arithmetic on it:
// it only has to come back from the store as it went in, which the shortest round-trip text
// guarantees. Always finite.
class Decimal {
 public:
  Decimal() = default;
  // Throws std::invalid_argument for infinity or NaN.
  explicit Decimal(long double value);

  long double Value() const { return value_; }

  // The shortest text, in the C library's current number format, that reads back to this value.
  std::string ToText() const;
  // Reads the whole text, in the same format. Throws std::invalid_argument when it is not a
  // finite number.
  static Decimal Parse(const std::string& text);

  bool operator==(const Decimal&) const = default;

 private:
  long double value_ = 0.0L;
};

}  // namespace game
