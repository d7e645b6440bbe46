/*
 * Checks how the command line selects the audio output, and that a captured run ends up as a
 * complete sound file. The capture test configures audio first, then builds the scene objects that
 * play music, advances time, quits, and measures the written samples. The other test compares the
 * chosen output or the returned error text.
 */
#include "snackroll/AudioSetup.h"

#include <gtest/gtest.h>

#include "app/SceneNavigator.h"
#include "audio/AudioManagers.h"
#include "audio/AudioName.h"
#include "audio/BGMManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"
#include "support/SoundFixtures.h"

namespace app {
namespace {

// Samples in one second at 44100 Hz with two channels: 88200.
constexpr std::size_t kStereoSecond = 2 * 44100;

class AudioSetupTest : public testing_support::EngineFixture {
 protected:
  // Cached profile values are static and would otherwise carry over into the next test.
  void TearDown() override {
    EngineFixture::TearDown();
    game::UserData::ForgetCachedValues();
  }

  static CommandLine Headless(std::string audioOut = "") {
    CommandLine line;
    line.display = DisplayMode::Headless;
    line.audioOut = std::move(audioOut);
    return line;
  }

  // The managers have to be added before PlayBGM is reached through the BGMManager instance.
  static void StartMusic() {
    engine::Object::Create("SceneNavigator")->AddComponent<game::SceneNavigator>();
    game::AudioManagers::AddTo(*engine::Object::Create("AudioManager"));
    game::BGMManager::Instance()->PlayBGM(game::AudioName::NEW_BGM);
  }
};

TEST_F(AudioSetupTest, HeadlessRunWithAudioOutCapturesTheMusicUntilQuit) {
  const std::filesystem::path file = DataDir() / "run.wav";
  ASSERT_EQ(ConfigureAudio(Headless(file.string())), "");
  StartMusic();
  Advance(3.0);
  engine::Application::Quit();
  engine::Application::Run(0);  // the quit notification completes the file
  EXPECT_FALSE(engine::AudioSystem::Get().IsCapturing());

  const auto samples = testing_support::ReadWavSamples(file);
  // Three advanced seconds give exactly 264600 samples, so neither the setup nor the quit may add
  // any sound.
  ASSERT_EQ(samples.size(), 3 * kStereoSecond);
  // The measured window starts at sample 176400, where the third second begins. Music that stopped
  // early would leave it near zero.
  EXPECT_GT(testing_support::Rms(samples, 2 * kStereoSecond, kStereoSecond), 300.0)
      << "the music is still sounding in the last second";
}

TEST_F(AudioSetupTest, OutputFollowsTheCommandLine) {
  EXPECT_EQ(ConfigureAudio(Headless()), "");
  EXPECT_EQ(engine::AudioSystem::Get().Device().Output(), engine::AudioOutput::Silent);

  CommandLine windowed;
  windowed.audioOut = (DataDir() / "window.wav").string();
  EXPECT_EQ(ConfigureAudio(windowed), "");
  EXPECT_EQ(engine::AudioSystem::Get().Device().Output(), engine::AudioOutput::Loopback)
      << "a capture does not depend on the display mode";

  // The folder is never created, so the file cannot be opened; the error must repeat the path as
  // given.
  const std::string unwritable = (DataDir() / "no-folder" / "run.wav").string();
  EXPECT_EQ(ConfigureAudio(Headless(unwritable)), "cannot write the audio file " + unwritable);
}

}  // namespace
}  // namespace app
