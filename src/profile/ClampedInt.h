#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Integer arithmetic on profile values, which may hold anything a damaged or edited store gives:
// results stop at the ends of int's range instead of wrapping.
class ClampedInt {
 public:
  static constexpr int Add(int a, int b) { return Clamp(static_cast<std::int64_t>(a) + b); }
  static constexpr int Subtract(int a, int b) { return Clamp(static_cast<std::int64_t>(a) - b); }
  static constexpr int Multiply(int a, int b) { return Clamp(static_cast<std::int64_t>(a) * b); }

  // The nearest integer, a half going to the even neighbour; NaN counts as 0.
  static int Round(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Max)) return Max;
    if (value <= static_cast<double>(Min)) return Min;
    return static_cast<int>(std::nearbyint(value));
  }

 private:
  static constexpr int Max = std::numeric_limits<int>::max();
  static constexpr int Min = std::numeric_limits<int>::min();

  static constexpr int Clamp(std::int64_t value) {
    return value > Max ? Max : value < Min ? Min : static_cast<int>(value);
  }
};

}  // namespace game
