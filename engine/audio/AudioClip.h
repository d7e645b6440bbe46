#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Decoded sound held in memory: 16-bit samples, interleaved when there are two channels.
// A clip never changes after it is made, so one clip may sit on any number of voices.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<std::int16_t> samples, int channels, int frequency);

  const std::string& Name() const { return name_; }
  int Channels() const { return channels_; }
  int Frequency() const { return frequency_; }
  // Sample frames: one sample per channel.
  std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(frequency_); }
  std::span<const std::int16_t> Samples() const { return samples_; }
  // Unique for the life of the process, so a backend can key uploads by it safely.
  std::uint64_t Id() const { return id_; }

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  int channels_;
  int frequency_;
  std::uint64_t id_;
};

}  // namespace engine
