/*
 * Sizes a track's zero-filled buffer and adds sounds into it; samples past the end wrap round in a
 * looping track and are dropped otherwise.
 */
#include "Track.h"

#include <cmath>

namespace synth {

Track::Track(double seconds, bool loops)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate))), loops_(loops) {}

void Track::Mix(double atSeconds, const std::vector<float>& sound, float gain) {
  const std::size_t length = samples_.size();
  const auto start = static_cast<std::size_t>(std::lround(atSeconds * kSampleRate));
  for (std::size_t i = 0; i < sound.size(); ++i) {
    std::size_t at = start + i;
    if (at >= length) {
      if (!loops_) return;
      // In a loop of 100 samples, position 105 lands on 5.
      at %= length;
    }
    samples_[at] += sound[i] * gain;
  }
}

}  // namespace synth
