/*
 * Gives each clip a process-wide id and refuses sample data that cannot be played as whole mono or
 * stereo frames.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <stdexcept>

namespace engine {
namespace {

// Ids start at 1, and the atomic increment keeps them distinct when clips are made on several
// threads.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> lastId{0};
  return ++lastId;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency)
    : name_(std::move(name)), samples_(std::move(samples)), channels_(channels), frequency_(frequency),
      id_(NextClipId()) {
  if (channels_ < 1 || channels_ > 2) throw std::invalid_argument("an audio clip has one or two channels");
  if (frequency_ <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
  // Five stereo samples are refused, for example.
  if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("an audio clip's samples must fill whole frames");
  }
}

}  // namespace engine
