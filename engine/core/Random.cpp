#include "engine/core/Random.h"

#include <cmath>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 generator(20240501u);
  return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float maxInclusive) {
  if (maxInclusive <= min) return min;
  // Closed interval: nudge the exclusive upper bound of the standard distribution past the end.
  const float upper = std::nextafter(maxInclusive, maxInclusive + 1.0f);
  const float value = std::uniform_real_distribution<float>(min, upper)(Generator());
  return value > maxInclusive ? maxInclusive : value;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
