#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Turns WAV, MP3 and AAC (ADTS or MP4/M4A) data into clips of 16-bit samples at the source's
// rate, mono or stereo. Anything undecodable, truncated, too long, or of another format than its
// extension names gives one error line naming the source and no clip.
class AudioDecoder {
 public:
  // The clip is named after the file's stem.
  static std::shared_ptr<AudioClip> DecodeFile(const std::filesystem::path& path);
  // For downloaded bytes: `source` is the URL or path they came from; it names the clip (by the
  // stem of its path part) and the error line.
  static std::shared_ptr<AudioClip> DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view source);
};

}  // namespace engine
