#pragma once
#include <cstdint>
#include <span>

#include "engine/audio/PcmSound.h"

namespace engine {

// Reads a whole RIFF/WAVE file (PCM, float, ADPCM or a/mu-law) through SDL2's loader; a file
// cut short or holding no samples is refused. Throws std::runtime_error saying why.
class WavDecoder {
 public:
  static bool LooksLikeWav(std::span<const std::uint8_t> bytes);
  static PcmSound Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine
