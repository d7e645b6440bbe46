#include <stdexcept>

#include "engine/audio/CompressedDecoder.h"

// FFmpeg is not part of the browser build; every sound the game ships is WAV.
namespace engine {

PcmSound CompressedDecoder::Decode(std::span<const std::uint8_t>, std::string_view extension) {
  throw std::runtime_error("the browser build reads WAV sounds only, not " +
                           (extension.empty() ? std::string("compressed ones") : std::string(extension)));
}

}  // namespace engine
