#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/audio/PcmSound.h"

namespace engine {

// MP3 and AAC (ADTS or MP4/M4A) through FFmpeg, which is loaded the first time a compressed sound
// arrives and stays loaded. Throws std::runtime_error saying why a sound cannot be read.
class CompressedDecoder {
 public:
  // `extension` is lower case, or empty when the source's name gives none.
  static PcmSound Decode(std::span<const std::uint8_t> bytes, std::string_view extension);
};

}  // namespace engine
