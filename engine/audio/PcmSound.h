#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Longer sounds than this are refused: a hostile or broken file must not eat the memory.
inline constexpr double kMaxSoundSeconds = 600.0;

// A decoded sound before it becomes a clip: 16-bit samples at the source's rate, mono or
// interleaved stereo.
struct PcmSound {
  std::vector<std::int16_t> samples;
  int channels = 0;
  int rate = 0;
};

}  // namespace engine
