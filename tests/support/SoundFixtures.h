#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace testing_support {

// A sine tone as interleaved 16-bit samples, the same on every channel.
std::vector<std::int16_t> Tone(double hz, double seconds, int frequency, int channels, double amplitude = 0.5);
// Writes samples as a 16-bit WAV file and returns its bytes.
std::vector<std::uint8_t> WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples,
                                   int channels, int frequency);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// The samples of a 16-bit WAV file written by the engine (a 44-byte header, then the samples).
std::vector<std::int16_t> ReadWavSamples(const std::filesystem::path& path);
// Root mean square of samples [first, first + count), clipped to what there is.
double Rms(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count);
// A one-channel tone compressed by FFmpeg's own encoder into the given container ("mp3" with
// "libmp3lame", "adts" with "aac"). Throws when the encoder is missing.
std::vector<std::uint8_t> EncodeTone(std::string_view muxer, std::string_view encoder, double hz, double seconds,
                                     int frequency);

}  // namespace testing_support
