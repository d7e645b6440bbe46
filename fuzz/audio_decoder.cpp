// The decoder's byte entry, as downloaded sounds reach it. The first byte picks the name the
// bytes arrive under, since the extension decides which container is allowed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "FuzzQuiet.h"
#include "engine/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::QuietLog();
  if (size == 0) return 0;
  static constexpr std::array<std::string_view, 6> kSources = {
      "fuzz.wav", "fuzz.mp3", "fuzz.aac", "fuzz.m4a", "https://host/fuzz?id=1", "fuzz.ogg"};
  const std::string_view source = kSources[data[0] % kSources.size()];
  (void)engine::AudioDecoder::DecodeBytes(std::span(data + 1, size - 1), source);
  return 0;
}
