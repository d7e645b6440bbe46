#include "app/ProbabilityCalclator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

// Beyond 7 decimals 100 x 10^digits no longer fits the generator's int range.
constexpr int MaxDigits = 7;

int DecimalDigitsOf(float percent) {
  const std::string text = fmt::format("{}", percent);
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos || dot == 0) return 0;
  return std::min(static_cast<int>(text.size() - dot - 1), MaxDigits);
}

}  // namespace

bool ProbabilityCalclator::DetectFromPercent(float percent) {
  // Checked first so NaN and infinities never reach the integer conversion.
  if (!(percent > 0.0f)) return false;
  if (percent >= 100.0f) return true;
  const int scale = static_cast<int>(std::pow(10, DecimalDigitsOf(percent)));
  // Multiplied as floats, so 0.7 x 10 is 7 rather than 6.99999...
  const auto threshold = static_cast<int>(percent * static_cast<float>(scale));
  return engine::Random::Range(0, 100 * scale) < threshold;
}

void ProbabilityCalclator::LogNoChoice() { engine::Log::Error("抽選ができませんでした"); }

}  // namespace game
