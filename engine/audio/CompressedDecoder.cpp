#include "engine/audio/CompressedDecoder.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <mutex>
#include <stdexcept>
#include <string>

#include "engine/audio/ffmpeg/DecodeEntry.h"

namespace engine {
namespace {

struct Module {
  ffmpeg::DecodeEntry decode = nullptr;
  std::string error;
};

// Never unloaded: FFmpeg keeps process-wide state, and a second song would only load it again.
Module LoadModule() {
  void* handle = dlopen(SNACKROLL_FFMPEG_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (!handle) return {nullptr, fmt::format("cannot load the MP3/AAC decoder ({})", dlerror())};
  auto* entry = reinterpret_cast<ffmpeg::DecodeEntry>(dlsym(handle, ffmpeg::kDecodeEntryName));
  if (!entry) return {nullptr, fmt::format("the MP3/AAC decoder has no entry ({})", dlerror())};
  return {entry, {}};
}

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
