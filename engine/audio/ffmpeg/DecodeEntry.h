#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/PcmSound.h"

// The one call between the engine and the FFmpeg decoder module, which is loaded only when a
// compressed sound first needs it: FFmpeg's eighty libraries were most of a cold start.
namespace engine::ffmpeg {

// `extension` is the lower-case one the source's name gives ("mp3", "aac", "m4a", "mp4"), or
// empty when the name gives none and any of them may arrive. On failure `error` says why and
// `out` is left empty.
using DecodeEntry = void (*)(std::span<const std::uint8_t> bytes, std::string_view extension, PcmSound& out,
                             std::string& error);
inline constexpr const char* kDecodeEntryName = "snackroll_ffmpeg_decode";

}  // namespace engine::ffmpeg
