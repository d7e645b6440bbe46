/*
 * Feeds the decoder WAV, MP3 and AAC bytes, both well formed and damaged, and checks the clip or
 * the error line that comes back. Sounds are generated tones, so WAV results can be compared
 * sample by sample, while lossy ones are judged by counting the swings of the wave. The source
 * string passed with the bytes matters as much as the bytes: it gives the clip its name, the error
 * line its subject and, through its extension, the format the bytes must have. Where log lines are
 * counted, each case opens its own LogCapture so that counts don't run together.
 */
#include "engine/audio/AudioDecoder.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>

#include "engine/core/LogCapture.h"
#include "support/LocalHttpServer.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing_support::EncodeTone;
using testing_support::TempDir;
using testing_support::Tone;
using testing_support::WriteWav;

// Swings between clearly positive and clearly negative on the first channel: twice the cycles of
// a tone. The margin keeps codec noise around the encoder's padding of silence from counting.
int Swings(const AudioClip& clip) {
  // Samples within 1000 of zero keep the previous side, so 1500, 200, -300, 1200 counts no swing,
  // while 1500, -1500 counts one.
  constexpr int kMargin = 1000;
  const auto samples = clip.Samples();
  int swings = 0;
  int side = 0;
  // Samples are interleaved, so stepping by the channel count lands on the first channel of each
  // frame.
  for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(clip.Channels())) {
    const int now = samples[i] > kMargin ? 1 : samples[i] < -kMargin ? -1 : side;
    // The side stays 0 until a sample first passes the margin, so coming out of leading silence is
    // not a swing.
    if (side != 0 && now != side) ++swings;
    side = now;
  }
  return swings;
}

TEST(AudioDecoderTest, WavKeepsItsSamplesRateAndChannels) {
  TempDir dir;
  for (const int channels : {1, 2}) {
    for (const int frequency : {22050, 44100}) {
      const auto samples = Tone(440.0, 0.5, frequency, channels);
      // The same path is overwritten in each round, so a result remembered by file name would fail
      // the next comparison.
      WriteWav(dir / "tone.wav", samples, channels, frequency);
      const auto clip = AudioDecoder::DecodeFile(dir / "tone.wav");
      ASSERT_NE(clip, nullptr) << channels << " channels at " << frequency;
      EXPECT_EQ(clip->Name(), "tone");
      EXPECT_EQ(clip->Channels(), channels);
      EXPECT_EQ(clip->Frequency(), frequency);
      EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
      // With both end iterators given, std::equal also fails when the lengths differ, so lost or
      // added samples can't slip through.
      EXPECT_TRUE(std::equal(samples.begin(), samples.end(), clip->Samples().begin(), clip->Samples().end()));
    }
  }
}

// A RIFF/WAVE file of any format tag around raw sample bytes, for the shapes our writer never makes.
std::vector<std::uint8_t> RawWav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                 const std::vector<std::uint8_t>& data) {
  std::vector<std::uint8_t> out;
  const auto put = [&out](std::uint32_t value, int bytes) {
    // Writes the lowest byte first, as RIFF requires: put(0x1234, 2) appends 0x34 and then 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  // Copies exactly four characters, so a word must have at least four; the trailing space in "fmt
  // " is part of the chunk's name.
  const auto text = [&out](const char* word) { out.insert(out.end(), word, word + 4); };
  // Bytes in one frame over all channels: 4 channels of 16 bits make 8, and at a rate of 16000 the
  // byte rate below becomes 128000.
  const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
  text("RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: the 44-byte header less 8 is 36, plus
  // the data.
  put(static_cast<std::uint32_t>(36 + data.size()), 4);
  text("WAVE");
  text("fmt ");
  // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes.
  put(16, 4);
  put(tag, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * block, 4);
  put(block, 2);
  put(bits, 2);
  text("data");
  put(static_cast<std::uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// Copies the floats as they lie in memory, which matches the file's byte order only on a
// little-endian machine.
std::vector<std::uint8_t> FloatBytes(std::initializer_list<float> values) {
  std::vector<std::uint8_t> bytes(values.size() * sizeof(float));
  std::memcpy(bytes.data(), std::data(values), bytes.size());
  return bytes;
}

TEST(AudioDecoderTest, OtherWavSampleFormatsBecomeSixteenBitMonoOrStereo) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> wav;
    int channels;
    // Left empty when the exact values are not fixed; the loop then asks only for a single frame
    // with a positive first sample.
    std::vector<int> firstSamples;
  };
  // One frame of four 16-bit samples, each 0x1000 = 4096. Mixing equal positive samples can't
  // cancel out, so the result must be above zero.
  const std::vector<std::uint8_t> quadFrame = {0x00, 0x10, 0x00, 0x10, 0x00, 0x10, 0x00, 0x10};
  // Unsigned 8-bit sound is centred on 0x80 and grows by a factor of 256: 0xff becomes (255 - 128)
  // * 256 = 32512 and 0x00 becomes -32768. A float of 1.0 must end at 32767, the highest 16-bit
  // value, and not wrap round to negative.
  const std::vector<Case> cases = {
      {"unsigned 8-bit", RawWav(1, 1, 8000, 8, {0x80, 0xff, 0x00, 0x80}), 1, {0, 32512, -32768, 0}},
      {"float stereo", RawWav(3, 2, 48000, 32, FloatBytes({0.5f, -0.5f, 1.0f, 0.0f})), 2, {16383, -16383, 32767, 0}},
      {"four channels mixed to two", RawWav(1, 4, 16000, 16, quadFrame), 2, {}},
  };
  for (const Case& c : cases) {
    LogCapture log;
    const auto clip = AudioDecoder::DecodeBytes(c.wav, "https://example.com/shape.wav");
    ASSERT_NE(clip, nullptr) << c.what;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0) << c.what;
    EXPECT_EQ(clip->Channels(), c.channels) << c.what;
    const auto samples = clip->Samples();
    EXPECT_EQ(clip->Frames() * static_cast<std::size_t>(clip->Channels()), samples.size()) << c.what;
    if (c.firstSamples.empty()) {
      EXPECT_EQ(clip->Frames(), 1u) << c.what;
      EXPECT_GT(samples[0], 0) << c.what;
      continue;
    }
    ASSERT_EQ(samples.size(), c.firstSamples.size()) << c.what;
    // One step of tolerance accepts either way of scaling: 0.5 * 32768 is 16384, while the table
    // has 16383.
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], c.firstSamples[i], 1) << c.what << " #" << i;
  }
}

// A download whose name gives no extension is read as what its bytes start with.
TEST(AudioDecoderTest, ANameWithoutExtensionIsReadAsItsBytesAre) {
  TempDir dir;
  const auto samples = Tone(440.0, 0.25, 22050, 1);
  const auto wav = WriteWav(dir / "a.wav", samples, 1, 22050);
  // With no extension in the path, the format has to come from the leading bytes. The query
  // "?id=3" must stay out of the clip's name.
  const auto wavClip = AudioDecoder::DecodeBytes(wav, "https://cdn.example.com/sound?id=3");
  ASSERT_NE(wavClip, nullptr);
  EXPECT_EQ(wavClip->Name(), "sound");
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), wavClip->Samples().begin(), wavClip->Samples().end()));
  const auto mp3Clip = AudioDecoder::DecodeBytes(EncodeTone("mp3", "libmp3lame", 441.0, 1.0, 44100),
                                                 "https://cdn.example.com/sound?id=4");
  ASSERT_NE(mp3Clip, nullptr);
  // One second at 441 Hz holds 441 cycles with two swings each, hence 882. The 10 allow for what
  // the codec does at the edges.
  EXPECT_NEAR(Swings(*mp3Clip), 882, 10);
}

TEST(AudioDecoderTest, CompressedDownloadsDecodeToTheirTone) {
  struct Case {
    const char* muxer;
    const char* encoder;
    const char* url;
  };
  // The MP3 address carries a query after its extension, which must neither hide the extension nor
  // end up in the name "chime".
  for (const Case& c : {Case{"mp3", "libmp3lame", "https://cdn.example.com/audio/chime.mp3?v=3"},
                        Case{"adts", "aac", "https://cdn.example.com/audio/chime.aac"}}) {
    const auto bytes = EncodeTone(c.muxer, c.encoder, 441.0, 1.0, 44100);
    LogCapture log;
    const auto clip = AudioDecoder::DecodeBytes(bytes, c.url);
    ASSERT_NE(clip, nullptr) << c.encoder;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(clip->Name(), "chime");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 44100);
    // Lossy codecs store whole blocks and may pad the ends, so the length can't be expected to
    // match exactly.
    EXPECT_NEAR(clip->Length(), 1.0f, 0.1f) << c.encoder;
    EXPECT_NEAR(Swings(*clip), 882, 10) << c.encoder;
  }
}

// The source is what the error line has to quote; the label appears only in test failures.
struct BadInput {
  const char* what;
  std::vector<std::uint8_t> bytes;
  std::string source;
};

TEST(AudioDecoderTest, BadInputGivesOneErrorLineNamingItAndNoClip) {
  TempDir dir;
  const auto wav = WriteWav(dir / "a.wav", Tone(440.0, 0.5, 22050, 1), 1, 22050);
  const auto mp3 = EncodeTone("mp3", "libmp3lame", 440.0, 0.5, 44100);
  std::vector<std::uint8_t> noise(4096);
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  std::mt19937 random(5);
  for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
  // An extension binds the decoder: good WAV bytes are refused under .mp3 or .ogg, although the
  // same bytes would be recognised with no extension. A WAV cut in half is refused outright
  // instead of giving a shorter clip. The first 44 bytes are the header alone, which leaves no
  // samples to play.
  const std::vector<BadInput> cases = {
      {"empty", {}, "https://example.com/empty.wav"},
      {"random bytes", noise, "https://example.com/noise.wav"},
      {"WAV named as MP3", wav, "https://example.com/wrong.mp3"},
      {"MP3 named as WAV", mp3, "/data/cache/wrong.wav"},
      {"unsupported extension", wav, "https://example.com/sound.ogg"},
      {"truncated WAV", {wav.begin(), wav.begin() + static_cast<long>(wav.size() / 2)}, "/data/cut.wav"},
      {"header only", {wav.begin(), wav.begin() + 44}, "/data/header.wav"},
  };
  for (const BadInput& c : cases) {
    LogCapture log;
    EXPECT_EQ(AudioDecoder::DecodeBytes(c.bytes, c.source), nullptr) << c.what;
    // Counts lines of every level, so a stray warning beside the error fails the case too.
    ASSERT_EQ(log.Lines().size(), 1u) << c.what;
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error) << c.what;
    EXPECT_NE(log.Lines()[0].text.find(c.source), std::string::npos) << c.what << ": " << log.Lines()[0].text;
  }
  LogCapture log;
  EXPECT_EQ(AudioDecoder::DecodeFile(dir / "missing.wav"), nullptr);
  EXPECT_EQ(log.Count((dir / "missing.wav").string()), 1);
}

// Watches one folder for files being opened, to see what the decoder touches.
class OpenWatch {
 public:
  // Without IN_NONBLOCK the read in SawOpen would wait for an event, and the test would hang
  // exactly when the decoder opens nothing.
  explicit OpenWatch(const std::filesystem::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
  }
  ~OpenWatch() { close(fd_); }
  // Events stay queued until read, so an open that happened during the decode is still seen
  // afterwards. With nothing queued, read returns -1 and the answer is false.
  bool SawOpen() const {
    std::array<char, 4096> events{};
    return read(fd_, events.data(), events.size()) > 0;
  }

 private:
  int fd_;
};

// Playlists and concat lists name other files and URLs; a sound must read only its own bytes.
TEST(AudioDecoderTest, ListsNamingOtherSourcesOpenNothing) {
  TempDir dir;
  // Written before any watch exists, so the test's own opening of the file is not counted.
  const auto wav = WriteWav(dir / "zzmarker.wav", Tone(440.0, 0.2, 22050, 1), 1, 22050);
  testing_support::LocalHttpServer server;
  const std::string wavText(wav.begin(), wav.end());
  // Every path answers with a playable WAV, so a decoder that did follow the address would get a
  // clip and fail the null check as well as the request count.
  server.Routes().Get(".*", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(wavText, "audio/wav");
  });
  server.Start();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ffconcat version 1.0\nfile zzmarker.wav\n", "/data/cache/list.wav"},
      {"ffconcat version 1.0\nfile zzmarker.wav\n", "https://cdn.example.com/sound?id=7"},
      {"#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.Url("/zzmarker.wav") + "\n#EXT-X-ENDLIST\n",
       "https://cdn.example.com/stream"},
  };
  const auto workingFolder = std::filesystem::current_path();
  // The lists name zzmarker.wav without a folder, so it can be found only from inside this one.
  // The working folder belongs to the whole process, so it has to be put back after the loop.
  std::filesystem::current_path(dir.Path());
  for (const auto& [text, source] : cases) {
    OpenWatch watch(dir.Path());
    LogCapture log;
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    EXPECT_EQ(AudioDecoder::DecodeBytes(bytes, source), nullptr) << source;
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1) << source;
    EXPECT_FALSE(watch.SawOpen()) << source;
  }
  std::filesystem::current_path(workingFolder);
  EXPECT_EQ(server.RequestCount(), 0);
}

// Whatever the bytes, the decoder either gives a clip silently or refuses with one error line.
TEST(AudioDecoderTest, SurvivesTruncatedCorruptedAndRandomData) {
  TempDir dir;
  // Each source carries the extension that fits its seed, so damaged bytes reach that format's
  // decoding and are not refused over a wrong name.
  const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> seeds = {
      {WriteWav(dir / "a.wav", Tone(440.0, 0.3, 22050, 2), 2, 22050), "fuzz.wav"},
      {EncodeTone("mp3", "libmp3lame", 440.0, 0.3, 44100), "fuzz.mp3"},
      {EncodeTone("adts", "aac", 440.0, 0.3, 44100), "fuzz.aac"},
  };
  std::mt19937 random(1234);
  for (const auto& [original, source] : seeds) {
    // The remainder picks the kind of damage, so 60 rounds give each of the three kinds 20 turns
    // per seed.
    for (int round = 0; round < 60; ++round) {
      // A fresh copy each round keeps damage from piling up on the seed.
      std::vector<std::uint8_t> bytes = original;
      switch (round % 3) {
        // The new length runs from 0 to one less than the original, so empty input can occur and
        // the untouched file can't.
        case 0: bytes.resize(random() % bytes.size()); break;
        case 1:
          // Up to eight bytes change, as positions may repeat. Such a file may still decode, so
          // the test can't say beforehand whether a clip or an error is due, only that it is one
          // of the two.
          for (int flips = 0; flips < 8; ++flips) bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
          break;
        default:
          // Replaces the seed entirely with 0 to 8191 bytes of noise and keeps only its extension.
          bytes.resize(random() % 8192);
          for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
      }
      LogCapture log;
      const auto clip = AudioDecoder::DecodeBytes(bytes, source);
      const int errors = log.CountAt(LogLevel::Error);
      EXPECT_EQ(errors, clip ? 0 : 1) << source << " round " << round;
      if (!clip) {
        EXPECT_EQ(log.Count(source), 1) << source << " round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace engine
