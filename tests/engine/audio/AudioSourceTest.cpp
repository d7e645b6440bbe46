/*
 * Tests sound as scene objects use it: clips come through Resources, AudioSource components play
 * them on voices of the shared AudioSystem's device, and advancing the fixture's clock moves
 * playback on. A source takes a voice when its object first wakes and gives it back when
 * destroyed, so the number of free voices shows who holds one. Starting a capture is refused while
 * a source holds a voice, so a test has to start it before creating sources or after destroying
 * them.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/PrefabLoader.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "support/EngineFixture.h"
#include "support/SoundFixtures.h"

namespace engine {
namespace {

constexpr std::size_t kStereoFrame = 2 * 735;  // one 1/60 s frame at 44.1 kHz

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  AudioDevice& Device() { return AudioSystem::Get().Device(); }
  std::filesystem::path CaptureFile() const { return DataDir() / "capture.wav"; }
};

TEST_F(AudioSourceTest, ClipsLoadThroughResourcesByNameAndFolder) {
  const auto gem = Resources::Load<AudioClip>("Audio/SE/gem");
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->Name(), "gem");
  const auto effects = Resources::LoadAll<AudioClip>("Audio/SE");
  // The number of clips in that folder of the test data, so it has to change whenever a sound is
  // added or removed there.
  EXPECT_EQ(effects.size(), 13u);
  EXPECT_EQ(std::count_if(effects.begin(), effects.end(), [&](const auto& clip) { return clip == gem; }), 1)
      << "a clip is decoded once and shared";

  Resources::UnloadAll();
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/SE/gem"), gem) << "decoded clips outlive Resources' own cache";

  LogCapture log;
  EXPECT_EQ(Resources::Load<AudioClip>("Audio/SE/none"), nullptr);
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
}

TEST_F(AudioSourceTest, SettingsMadeBeforeWakingApplyWhenTheVoiceIsTaken) {
  // Later counts are compared with this one, so the test doesn't depend on the size of the pool.
  const int freeAtStart = Device().FreeVoices();
  Object* object = Object::Create("speaker");
  // Has to come before AddComponent: on an active object the source would wake at once and take
  // its voice.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetVolume(0.25f);
  source->SetPitch(2.0f);
  source->SetLoop(true);
  source->SetClip(Resources::Load<AudioClip>("Audio/SE/gem"));
  EXPECT_EQ(Device().FreeVoices(), freeAtStart) << "an object that never woke holds no voice";
  // Playing without a voice is allowed but has no effect that IsPlaying would report.
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  object->SetActive(true);
  EXPECT_EQ(Device().FreeVoices(), freeAtStart - 1);
  // These values were set before there was a voice, so the source has to keep them itself and pass
  // them on when it wakes.
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  EXPECT_FLOAT_EQ(source->Pitch(), 2.0f);
  // Volume is limited to 1, so 3.0 reads back as 1.0.
  source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  source->Play();
  EXPECT_TRUE(source->IsPlaying());

  DestroyImmediate(object);
  EXPECT_EQ(Device().FreeVoices(), freeAtStart) << "destroying the source gives its voice back";
}

TEST_F(AudioSourceTest, PlayPauseUnPauseStopFollowGameTime) {
  auto* source = Object::Create("speaker")->AddComponent<AudioSource>();
  // The clip has to last longer than ten seconds for the seek further down.
  source->SetClip(Resources::Load<AudioClip>("Audio/BGM/NewBGM"));
  source->Play();
  Advance(0.5);
  // The tolerance of 0.02 is a little over one frame of 1/60 s (0.0167), so being one frame out
  // passes and two does not.
  EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
  source->Pause();
  Advance(0.5);
  EXPECT_TRUE(source->IsPaused());
  EXPECT_NEAR(source->Time(), 0.5f, 0.02f);
  source->UnPause();
  Advance(0.25);
  EXPECT_NEAR(source->Time(), 0.75f, 0.02f);
  source->SetTime(10.0f);
  // No frame runs between the seek and this read, so the tolerance can be far tighter.
  EXPECT_NEAR(source->Time(), 10.0f, 0.001f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, PrefabSourceLoadsItsClipAndPlaysOnAwakeOnlyWhenAsked) {
  // The second source leaves out playOnAwake, which must then count as false. Having both on one
  // object also shows that neither takes over the other's clip or settings.
  const auto prefab = PrefabLoader::Parse(
      nlohmann::json::parse(R"({"name": "jingle", "components": [
        {"type": "AudioSource", "clip": "Audio/SE/clear", "volume": 0.5, "playOnAwake": true},
        {"type": "AudioSource", "clip": "Audio/SE/gem"}]})"),
      "test");
  ASSERT_NE(prefab, nullptr);
  const std::vector<AudioSource*> sources = Instantiate(*prefab)->GetComponents<AudioSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_EQ(sources[0]->Clip()->Name(), "clear");
  EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.5f);
  EXPECT_FALSE(sources[1]->IsPlaying());
  EXPECT_EQ(sources[1]->Clip()->Name(), "gem");
}

TEST_F(AudioSourceTest, CaptureHoldsEachFramesSoundLockedToTheFrameClock) {
  // Comes before the source is created, because a held voice would make this call fail.
  ASSERT_TRUE(AudioSystem::Get().CaptureTo(CaptureFile()));
  Object* object = Object::Create("speaker");
  object->AddComponent<AudioListener>();
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(Resources::Load<AudioClip>("Audio/BGM/NewBGM"));
  source->Play();
  Time::SetTimeScale(0.0f);  // the capture follows real frames, not game time
  AdvanceFrames(30);
  // Muting takes effect from frame 30, which splits the capture into a loud half and a silent half
  // of 30 frames each.
  AudioListener::SetVolume(0.0f);
  AdvanceFrames(30);
  Time::SetTimeScale(1.0f);
  ASSERT_TRUE(AudioSystem::Get().FinishCapture());

  const auto samples = testing_support::ReadWavSamples(CaptureFile());
  // 60 frames of 1470 samples make 88200; the muted half is written as silence and not left out.
  EXPECT_EQ(samples.size(), 60 * kStereoFrame);
  // Measures frames 10 to 29, past the start of the music and before the mute.
  EXPECT_GT(testing_support::Rms(samples, 10 * kStereoFrame, 20 * kStereoFrame), 1000.0);
  // Measures frames 40 to 59, which gives the gain ten frames to settle after the mute.
  EXPECT_LT(testing_support::Rms(samples, 40 * kStereoFrame, 20 * kStereoFrame), 2.0);
}

TEST_F(AudioSourceTest, OutputCannotChangeUnderSourcesThatHoldVoices) {
  Object* object = Object::Create("speaker");
  object->AddComponent<AudioSource>();
  LogCapture log;
  EXPECT_FALSE(AudioSystem::Get().CaptureTo(CaptureFile()));
  EXPECT_FALSE(AudioSystem::Get().IsCapturing());
  EXPECT_EQ(log.CountAt(LogLevel::Error), 1);

  DestroyImmediate(object);
  // No voice is held any more, so only the missing folder can cause this refusal. The next call
  // shows that a failed start doesn't block a later one.
  EXPECT_FALSE(AudioSystem::Get().CaptureTo(DataDir() / "missing" / "capture.wav")) << "no such folder";
  EXPECT_TRUE(AudioSystem::Get().CaptureTo(CaptureFile()));
  EXPECT_TRUE(AudioSystem::Get().IsCapturing());
}

}  // namespace
}  // namespace engine
