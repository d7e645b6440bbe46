/*
 * Writes WAV files and reads them back, the header as raw bytes and the sound through
 * AudioDecoder. The header's sizes are final only once the writer has closed, so the file is read
 * after the writer's scope ends.
 */
#include "engine/audio/WavWriter.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioDecoder.h"
#include "engine/core/LogCapture.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Bytes are promoted to int before shifting, so the top one is cast first: 0x80 or more shifted by
// 24 would not fit an int.
std::uint32_t Le32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

TEST(WavWriterTest, StreamedChunksMakeOneFileWithSizesFixedAtClose) {
  testing_support::TempDir dir;
  const auto samples = testing_support::Tone(440.0, 0.5, 44100, 2);
  {
    WavWriter writer(dir / "run.wav", 2, 44100);
    ASSERT_TRUE(writer.IsOpen());
    const std::span<const std::int16_t> all(samples);
    writer.Write(all.first(1000));
    // The split falls after 500 whole stereo frames and must leave no trace in the file.
    writer.Write(all.subspan(1000));
  }  // closing happens with the writer
  const auto bytes = testing_support::ReadBytes(dir / "run.wav");
  ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
  // The size at byte 4 leaves out the file's first 8 bytes; the one at byte 40 counts only the
  // sample data.
  EXPECT_EQ(Le32(bytes, 4), bytes.size() - 8);
  EXPECT_EQ(Le32(bytes, 40), samples.size() * 2);
  const auto clip = AudioDecoder::DecodeFile(dir / "run.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), clip->Samples().begin(), clip->Samples().end()));
}

TEST(WavWriterTest, AnUncreatableFileIsOneErrorAndWritesNothing) {
  testing_support::TempDir dir;
  LogCapture log;
  WavWriter writer(dir / "no-such-folder" / "run.wav", 1, 22050);
  EXPECT_FALSE(writer.IsOpen());
  // Writing to and closing a writer that never opened must add no errors to the constructor's one.
  writer.Write(testing_support::Tone(440.0, 0.1, 22050, 1));
  writer.Close();
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("run.wav"));
}

}  // namespace
}  // namespace engine
