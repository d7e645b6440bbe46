#include "engine/audio/WavDecoder.h"

#include <SDL.h>
#include <fmt/format.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

struct WavBufferDeleter {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(std::string(what)); }

// SDL's default plays a cut-off file up to its last whole block; a sound that lost its end is a
// broken download to us. The RIFF size is left loose, as many tools write it wrong. Set on every
// call, since SDL_Quit forgets hints.
void RefuseTruncatedFiles() { SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "strict", SDL_HINT_OVERRIDE); }

std::vector<std::int16_t> CopySamples(const Uint8* data, std::size_t bytes) {
  std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
  std::memcpy(samples.data(), data, samples.size() * sizeof(std::int16_t));
  return samples;
}

// Mono stays mono and the rest is mixed to stereo, at the source's own rate (the mixer resamples).
std::vector<std::int16_t> ToSigned16(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, int channels) {
  SDL_AudioCVT convert;
  const int built = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, static_cast<int>(spec.freq), AUDIO_S16SYS,
                                      static_cast<Uint8>(channels), static_cast<int>(spec.freq));
  if (built < 0) Fail(fmt::format("cannot convert its sample format ({})", SDL_GetError()));
  if (built == 0) return CopySamples(data, length);
  if (length > static_cast<Uint32>(INT_MAX / convert.len_mult)) Fail("too large for a sound");
  std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(convert.len_mult));
  std::memcpy(work.data(), data, length);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&convert) < 0) Fail(fmt::format("cannot convert its sample format ({})", SDL_GetError()));
  return CopySamples(work.data(), static_cast<std::size_t>(convert.len_cvt));
}

}  // namespace

bool WavDecoder::LooksLikeWav(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

PcmSound WavDecoder::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) Fail("too large for a sound");
  RefuseTruncatedFiles();
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!reader || !SDL_LoadWAV_RW(reader, 1, &spec, &raw, &length)) {
    Fail(fmt::format("not a readable WAV file ({})", SDL_GetError()));
  }
  const std::unique_ptr<Uint8, WavBufferDeleter> data(raw);
  if (spec.freq <= 0 || spec.channels == 0) Fail("no sample rate or channels");
  PcmSound sound;
  sound.channels = spec.channels == 1 ? 1 : 2;
  sound.rate = spec.freq;
  const std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (frameBytes == 0 || length < frameBytes) Fail("no audio in it");
  if (static_cast<double>(length / frameBytes) > kMaxSoundSeconds * spec.freq) {
    Fail(fmt::format("longer than {} seconds", kMaxSoundSeconds));
  }
  sound.samples = ToSigned16(spec, data.get(), length, sound.channels);
  return sound;
}

}  // namespace engine
