/*
 * Writes samples to disk as they arrive, behind a header that is written twice: with a zero data
 * size on opening, then over the same bytes on closing, when dataBytes_ holds the total. The first
 * failure sets failed_, which makes later writes do nothing and Close return false.
 */
#include "engine/audio/WavWriter.h"

#include <array>
#include <bit>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header.
constexpr std::uint32_t kHeaderBytes = 44;
// RIFF sizes are 32-bit; stop before they would wrap rather than write a broken file.
constexpr std::uint32_t kMaxDataBytes = std::numeric_limits<std::uint32_t>::max() - kHeaderBytes;

// WAV fields are little-endian, so the low byte goes first on any machine: 0x1234 is written as 34
// 12.
void Put16(std::ofstream& out, std::uint16_t value) {
  const std::array<char, 2> bytes = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
  out.write(bytes.data(), bytes.size());
}

void Put32(std::ofstream& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value & 0xffff));
  Put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

WavWriter::WavWriter(std::filesystem::path path, int channels, int frequency)
    : path_(std::move(path)), file_(path_, std::ios::binary | std::ios::trunc), channels_(channels),
      frequency_(frequency) {
  if (!file_) {
    Log::Error("WavWriter: cannot create '{}'", path_.string());
    return;
  }
  WriteHeader();
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::WriteHeader() {
  const auto blockAlign = static_cast<std::uint16_t>(channels_ * 2);
  file_.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, so it is 36 plus the audio.
  Put32(file_, kHeaderBytes - 8 + dataBytes_);
  file_.write("WAVEfmt ", 8);
  Put32(file_, 16);
  Put16(file_, 1);  // integer PCM
  Put16(file_, static_cast<std::uint16_t>(channels_));
  Put32(file_, static_cast<std::uint32_t>(frequency_));
  // Bytes per second: 48000 Hz stereo gives 48000 * 4 = 192000.
  Put32(file_, static_cast<std::uint32_t>(frequency_) * blockAlign);
  Put16(file_, blockAlign);
  Put16(file_, 16);
  file_.write("data", 4);
  Put32(file_, dataBytes_);
}

void WavWriter::Write(std::span<const std::int16_t> interleaved) {
  if (!file_.is_open() || failed_) return;
  const std::size_t bytes = interleaved.size_bytes();
  // Compared with the room left, since adding to dataBytes_ first could wrap. A block that does
  // not fit is dropped whole.
  if (bytes > kMaxDataBytes - dataBytes_) {
    Fail("the capture reached the 4 GiB limit of a WAV file");
    return;
  }
  if constexpr (std::endian::native == std::endian::little) {
    file_.write(reinterpret_cast<const char*>(interleaved.data()), static_cast<std::streamsize>(bytes));
  } else {
    for (std::int16_t sample : interleaved) Put16(file_, static_cast<std::uint16_t>(sample));
  }
  if (!file_) {
    Fail("a write failed");
    return;
  }
  dataBytes_ += static_cast<std::uint32_t>(bytes);
}

bool WavWriter::Close() {
  if (!file_.is_open()) return !failed_;
  file_.seekp(0);
  WriteHeader();
  file_.close();
  // Closing flushes what is still buffered, so a full disk may only show up here.
  if (!file_) Fail("closing the file failed");
  return !failed_;
}

// Only the first failure is logged; later ones usually follow from it.
void WavWriter::Fail(const char* what) {
  if (failed_) return;
  failed_ = true;
  Log::Error("WavWriter: '{}': {}; the rest of the audio is not recorded", path_.string(), what);
}

}  // namespace engine
