#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The process-wide random generator. Seeded once at start-up (a fixed seed in tests and headless
// runs), so a run can be replayed exactly.
class Random {
 public:
  static void Seed(std::uint32_t seed);
  // Integer in [min, maxExclusive); returns min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, maxInclusive].
  static float Range(float min, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static std::mt19937& Generator();
};

}  // namespace engine
