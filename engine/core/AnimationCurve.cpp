/*
 * Evaluates a keyframe curve by finding the two keys around a time and blending them with a cubic
 * Hermite polynomial. The constructor and AddKey both keep the keys ordered by time, which the
 * binary searches rely on.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  // Avoids dividing by zero when both keys share a time.
  if (span <= 0.0f) return to.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. With
  // flat keys (0, 0) and (2, 10), time 0.5 gives s = 0.25 and a value of 1.5625.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  const float slope = timeEnd > timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time strictly between the outer keys lands past begin and before end, so both neighbours
  // exist.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(Keyframe key) {
  // A new key goes after existing ones of equal time.
  const auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                                   [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

}  // namespace engine
