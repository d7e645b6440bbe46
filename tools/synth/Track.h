#pragma once
#include <cstddef>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 22050;

// A mono float buffer that sounds are mixed into. A looping track wraps whatever runs past its
// end back to its start, so the loop point is seamless.
class Track {
 public:
  Track(double seconds, bool loops);

  void Mix(double atSeconds, const std::vector<float>& sound, float gain = 1.0f);
  std::vector<float>& Samples() { return samples_; }
  const std::vector<float>& Samples() const { return samples_; }
  bool Loops() const { return loops_; }

 private:
  std::vector<float> samples_;
  bool loops_;
};

}  // namespace synth
