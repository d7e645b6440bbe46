/*
 * Hands compressed bytes to a decoder in a module opened at run time, and turns the error text it
 * reports into exceptions.
 */
#include "engine/audio/CompressedDecoder.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/audio/ffmpeg/DecodeEntry.h"
#include "engine/platform/BackendModule.h"

namespace engine {
namespace {

struct Module {
  ffmpeg::DecodeEntry decode = nullptr;
  std::string error;
};

Module LoadModule() {
  Module module;
  module.decode = reinterpret_cast<ffmpeg::DecodeEntry>(
      BackendModule::OpenEntry(SNACKROLL_FFMPEG_MODULE, ffmpeg::kDecodeEntryName, "the MP3/AAC decoder", module.error));
  return module;
}

// Threads arriving together wait for a single load. A null entry is kept with its error, so later
// sounds fail with the same text without another attempt.
const Module& LoadedModule() {
  static std::once_flag once;
  static Module module;
  std::call_once(once, [] { module = LoadModule(); });
  return module;
}

}  // namespace

PcmSound CompressedDecoder::Decode(std::span<const std::uint8_t> bytes, std::string_view extension) {
  const Module& module = LoadedModule();
  if (!module.decode) throw std::runtime_error(module.error);
  PcmSound sound;
  std::string error;
  module.decode(bytes, extension, sound, error);
  if (!error.empty()) throw std::runtime_error(error);
  return sound;
}

}  // namespace engine
