#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/AudioSink.h"

namespace engine {

// Streams 16-bit PCM into a WAV file. The header's sizes are written when the file is closed, so
// a run of any length is captured without holding it in memory.
class WavWriter : public AudioSink {
 public:
  WavWriter(std::filesystem::path path, int channels, int frequency);
  ~WavWriter() override;
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False (with one error line) when the file could not be created.
  bool IsOpen() const { return file_.is_open(); }
  void Write(std::span<const std::int16_t> interleaved) override;
  // Fixes up the header and closes the file; false when a write failed. Safe to call twice.
  bool Close();

 private:
  void WriteHeader();
  void Fail(const char* what);

  std::filesystem::path path_;
  std::ofstream file_;
  int channels_;
  int frequency_;
  std::uint32_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace engine
