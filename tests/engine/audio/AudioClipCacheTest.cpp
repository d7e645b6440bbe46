/*
 * Checks that sound clips are found by folder or path, shared once decoded, and reported when they
 * can't be had. Each test builds its own cache over a temporary folder holding two good WAV files,
 * a broken one and a text file. Clip pointers are compared, not contents, so equality means that
 * the very same clip was handed out.
 */
#include "engine/audio/AudioClipCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/LogCapture.h"
#include "support/SoundFixtures.h"
#include "support/TempDir.h"

namespace engine {
namespace {

using testing_support::Tone;
using testing_support::WriteWav;

class AudioClipCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(root_ / "Audio/SE");
    WriteWav(root_ / "Audio/SE/pop.wav", Tone(880.0, 0.1, 22050, 1), 1, 22050);
    WriteWav(root_ / "Audio/SE/Damage.wav", Tone(110.0, 0.2, 22050, 1), 1, 22050);
    // This one must cost an error line and the text file none, which is why a single error is
    // expected for the folder.
    std::ofstream(root_ / "Audio/SE/broken.wav") << "not audio";
    std::ofstream(root_ / "Audio/SE/readme.txt") << "ignored";
  }

  testing_support::TempDir root_;
};

TEST_F(AudioClipCacheTest, LoadAllNamesClipsByStemSkipsBrokenFilesAndDecodesOnce) {
  AudioClipCache cache(root_.Path());
  LogCapture log;
  const auto clips = cache.LoadAll("Audio/SE");
  ASSERT_EQ(clips.size(), 2u);
  // Clips come back sorted by name, not in order of creation: pop.wav is written first but is
  // listed second.
  EXPECT_EQ(clips[0]->Name(), "Damage");
  EXPECT_EQ(clips[1]->Name(), "pop");
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("broken.wav"));

  const auto again = cache.LoadAll("Audio/SE");
  EXPECT_EQ(again[0], clips[0]) << "a second load shares the decoded clips";
  EXPECT_EQ(cache.Load("Audio/SE/pop"), clips[1]);
}

TEST_F(AudioClipCacheTest, MissingClipsAndFoldersAreOneErrorEach) {
  AudioClipCache cache(root_.Path());
  LogCapture log;
  EXPECT_EQ(cache.Load("Audio/SE/missing"), nullptr);
  EXPECT_TRUE(cache.LoadAll("Audio/Nothing").empty());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
