/*
 * Turns a file or a block of bytes into an AudioClip in one pipeline: the source name gives the
 * extension and the clip name, the extension picks the WAV or compressed reader, and the samples
 * move into the clip. Inner steps report trouble by throwing, and the two public methods turn any
 * standard exception into one log line and a null result.
 */
#include "engine/audio/AudioDecoder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/CompressedDecoder.h"
#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
// Written without dots, because LowerExtension strips them.
constexpr std::array<std::string_view, 4> kCompressedExtensions = {"mp3", "aac", "m4a", "mp4"};

struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The path part of a URL or file path: no query, no fragment.
std::string_view PathPart(std::string_view source) {
  // With neither mark present, find_first_of gives npos and substr keeps the whole string.
  return source.substr(0, source.find_first_of("?#"));
}

// "se/Coin.MP3?v=2" gives "mp3"; a name without an extension gives an empty string, which
// DecodeByContainer treats as unknown.
std::string LowerExtension(std::string_view source) {
  std::string extension = std::filesystem::path(std::string(PathPart(source))).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::string ClipName(std::string_view source) {
  return std::filesystem::path(std::string(PathPart(source))).stem().string();
}

bool IsCompressedExtension(std::string_view extension) {
  return std::find(kCompressedExtensions.begin(), kCompressedExtensions.end(), extension) != kCompressedExtensions.end();
}

// The extension picks the reader, so bytes are only ever read as the container their name
// promises; a name without one (a URL such as ".../sound?id=3") takes what the bytes start with.
// WAV goes through SDL2, already loaded for the window, so the game's own clips never wake FFmpeg.
PcmSound DecodeByContainer(std::span<const std::uint8_t> bytes, std::string_view extension) {
  const bool wav = WavDecoder::LooksLikeWav(bytes);
  if (extension == "wav" || (extension.empty() && wav)) return WavDecoder::Decode(bytes);
  if (!extension.empty() && !IsCompressedExtension(extension)) {
    throw DecodeError(fmt::format("unsupported file type '.{}'", extension));
  }
  // Reached with WAV bytes only under a compressed extension, since the other cases have returned
  // or thrown by now.
  if (wav) throw DecodeError(fmt::format("the data is wav, not the .{} its name says", extension));
  return CompressedDecoder::Decode(bytes, extension);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw DecodeError(fmt::format("cannot read the file ({})", error.message()));
  // Checked before the buffer is sized, so an oversized file never costs its memory.
  if (size > kMaxFileBytes) throw DecodeError("the file is too large for a sound");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  std::ifstream file(path, std::ios::binary);
  // A read that ends short sets the fail state, so a file that shrank after the size was taken is
  // an error, not a clip with a zeroed tail.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw DecodeError("cannot read the file");
  }
  return bytes;
}

std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, std::string_view source) {
  if (bytes.empty()) throw DecodeError("no data");
  PcmSound sound = DecodeByContainer(bytes, LowerExtension(source));
  // The clip's constructor checks channels, rate and whole frames; what it throws reaches the same
  // handlers as a DecodeError.
  return std::make_shared<AudioClip>(ClipName(source), std::move(sound.samples), sound.channels, sound.rate);
}

std::shared_ptr<AudioClip> Report(std::string_view source, const std::exception& error) {
  Log::Error("AudioDecoder: cannot decode '{}': {}", source, error.what());
  return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> AudioDecoder::DecodeFile(const std::filesystem::path& path) {
  const std::string source = path.string();
  try {
    // ReadFile runs inside the try so its errors are logged too, and its temporary vector outlives
    // the span passed to Decode.
    return Decode(ReadFile(path), source);
  } catch (const std::exception& error) {
    return Report(source, error);
  }
}

std::shared_ptr<AudioClip> AudioDecoder::DecodeBytes(std::span<const std::uint8_t> bytes, std::string_view source) {
  try {
    return Decode(bytes, source);
  } catch (const std::exception& error) {
    return Report(source, error);
  }
}

}  // namespace engine
