#pragma once
#include <cstdint>
#include <span>

namespace engine {

// Receives mixed output, interleaved 16-bit frames in the device's output format.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  virtual void Write(std::span<const std::int16_t> interleaved) = 0;
};

}  // namespace engine
