#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace game {

// Chance rolls on the process-wide seeded generator. Weighted choices take their entries as a
// list of (key, weight) pairs, which keeps the caller's order as the walk order.
class ProbabilityCalclator {
 public:
  static bool DetectFromPercent(int percent) { return DetectFromPercent(static_cast<float>(percent)); }
  // True with a chance of percent per cent, resolved to as many decimals as the number's shortest
  // text has (at most 7, the precision of a float), so 12.5 draws from 0..999 against 125.
  static bool DetectFromPercent(float percent);

  template <typename T>
  static T DetermineFromDict(const std::vector<std::pair<T, int>>& targetDict) {
    std::vector<std::pair<T, float>> weights;
    weights.reserve(targetDict.size());
    for (const auto& [key, weight] : targetDict) weights.emplace_back(key, static_cast<float>(weight));
    return DetermineFromDict(weights);
  }

  // One key, chosen with a chance proportional to its weight; when none is chosen (every weight 0)
  // logs "抽選ができませんでした" and answers the first key. Throws std::invalid_argument when empty.
  template <typename T>
  static T DetermineFromDict(const std::vector<std::pair<T, float>>& targetDict) {
    if (targetDict.empty()) throw std::invalid_argument("a weighted choice needs at least one entry");
    float sum = 0.0f;
    for (const auto& entry : targetDict) sum += entry.second;
    float remaining = engine::Random::Range(0.0f, sum);
    for (const auto& [key, weight] : targetDict) {
      remaining -= weight;
      if (remaining < 0.0f) return key;
    }
    LogNoChoice();
    return targetDict.front().first;
  }

 private:
  static void LogNoChoice();
};

}  // namespace game
