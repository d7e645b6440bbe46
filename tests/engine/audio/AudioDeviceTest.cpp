/*
 * Steps an audio device by hand and checks both the samples it renders and the way voice time
 * moves. Frame counts turn into exact figures: at 44100 Hz, a sixtieth of a second is 735 sample
 * frames. Rendered sound goes to a sink that keeps all of it, so its size shows the time rendered
 * and its tail the latest loudness. Rules for voice time run on both the loopback mixer and the
 * silent output, which must give the same answers.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/LogCapture.h"
#include "support/SoundFixtures.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Appends each block in order, so the samples held at the end are the whole run from the moment
// the sink was set.
struct CollectingSink : AudioSink {
  std::vector<std::int16_t> samples;
  void Write(std::span<const std::int16_t> interleaved) override {
    samples.insert(samples.end(), interleaved.begin(), interleaved.end());
  }
  // The count must lie between 1 and the number of samples held: a larger one would wrap the
  // unsigned start index, and 0 would divide zero by zero.
  double RmsOfLast(std::size_t count) const {
    double sum = 0.0;
    for (std::size_t i = samples.size() - count; i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
  }
};

std::shared_ptr<const AudioClip> ToneClip(double seconds) {
  return std::make_shared<AudioClip>("tone", testing_support::Tone(440.0, seconds, 44100, 1), 1, 44100);
}

// A single output channel makes one sample equal one frame, which keeps the expected sizes simple.
AudioSettings Loopback(int voices = 4) { return {AudioOutput::Loopback, "", voices, 44100, 1}; }

TEST(AudioDeviceTest, LoopbackRendersEachFramesSamplesAudibleUnlessMuted) {
  AudioDevice device(Loopback());
  ASSERT_EQ(device.Output(), AudioOutput::Loopback);
  CollectingSink sink;
  device.SetSink(&sink);
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, ToneClip(2.0));
  device.Play(voice);
  device.Update(kFrame);
  EXPECT_EQ(sink.samples.size(), 735u);
  EXPECT_GT(sink.RmsOfLast(700), 8000.0);  // a 0.5 tone has an RMS of about 11600

  // Gain changes ramp in over a frame or two; what is left is OpenAL's dither of one step.
  device.SetVolume(voice, 0.0f);
  // Three frames run but only the last 735 samples are measured, which leaves the ramp out.
  for (int frame = 0; frame < 3; ++frame) device.Update(kFrame);
  EXPECT_LT(sink.RmsOfLast(735), 2.0);

  // The voice is turned up again first, so the silence measured next can come only from the
  // listener's gain.
  device.SetVolume(voice, 1.0f);
  device.SetListenerGain(0.0f);
  for (int frame = 0; frame < 3; ++frame) device.Update(kFrame);
  EXPECT_LT(sink.RmsOfLast(735), 2.0);

  // 1 + 3 + 3 frames have already run, so 53 more make 60. Muted frames count too: they render
  // silence, not nothing.
  for (int frame = 0; frame < 53; ++frame) device.Update(kFrame);
  EXPECT_EQ(sink.samples.size(), 44100u) << "a second of frames renders a second of audio";
}

// The same voice behaviour with and without a mixer: silent mode is only a clock.
class VoiceBehaviourTest : public testing::TestWithParam<AudioOutput> {
 protected:
  // The parameter can be read here because googletest sets it before constructing the fixture.
  AudioDevice device_{AudioSettings{GetParam(), "", 4, 44100, 1}};
};

TEST_P(VoiceBehaviourTest, TimeFollowsGameTimeThroughPauseStopAndSeek) {
  const VoiceId voice = device_.CreateVoice();
  device_.SetClip(voice, ToneClip(1.0));
  device_.Play(voice);
  for (int frame = 0; frame < 30; ++frame) device_.Update(kFrame);
  EXPECT_TRUE(device_.IsPlaying(voice));
  EXPECT_NEAR(device_.Time(voice), 0.5f, 1e-3f);

  device_.Pause(voice);
  for (int frame = 0; frame < 10; ++frame) device_.Update(kFrame);
  EXPECT_EQ(device_.State(voice), VoiceState::Paused);
  // Ten frames went by while paused, and none of them may count.
  EXPECT_NEAR(device_.Time(voice), 0.5f, 1e-3f);
  device_.UnPause(voice);
  // One long step of 0.1 s must move the voice as far as six short ones: 0.5 + 0.1 = 0.6.
  device_.Update(kFrame * 6);
  EXPECT_NEAR(device_.Time(voice), 0.6f, 1e-3f);

  device_.Stop(voice);
  EXPECT_EQ(device_.State(voice), VoiceState::Stopped);
  EXPECT_EQ(device_.Time(voice), 0.0f);
  // A position set on a stopped voice is kept, and Play starts from there: 0.25 + 0.1 = 0.35.
  device_.SetTime(voice, 0.25f);
  device_.Play(voice);
  device_.Update(kFrame * 6);
  EXPECT_NEAR(device_.Time(voice), 0.35f, 1e-3f);
}

TEST_P(VoiceBehaviourTest, AClipRunsOutUnlessItLoopsAndPitchSpeedsItUp) {
  const VoiceId once = device_.CreateVoice();
  const VoiceId looping = device_.CreateVoice();
  for (VoiceId voice : {once, looping}) device_.SetClip(voice, ToneClip(0.5));
  device_.SetLoop(looping, true);
  device_.SetPitch(looping, 2.0f);
  device_.Play(once);
  device_.Play(looping);
  for (int frame = 0; frame < 36; ++frame) device_.Update(kFrame);  // 0.6 s
  EXPECT_FALSE(device_.IsPlaying(once));
  // A voice that runs out goes back to 0, as after Stop, and doesn't stay at the clip's end.
  EXPECT_EQ(device_.Time(once), 0.0f);
  EXPECT_TRUE(device_.IsPlaying(looping));
  EXPECT_NEAR(device_.Time(looping), 0.2f, 2e-3f);  // 1.2 s of clip at double speed, wrapped twice
}

// The last argument names the two runs; googletest would otherwise number them 0 and 1.
INSTANTIATE_TEST_SUITE_P(Outputs, VoiceBehaviourTest, testing::Values(AudioOutput::Loopback, AudioOutput::Silent),
                         [](const auto& info) { return info.param == AudioOutput::Loopback ? "Loopback" : "Silent"; });

TEST(AudioDeviceTest, AFullPoolRefusesMoreVoicesHarmlessly) {
  AudioDevice device(Loopback(2));
  const VoiceId first = device.CreateVoice();
  const VoiceId second = device.CreateVoice();
  LogCapture log;
  const VoiceId third = device.CreateVoice();
  EXPECT_EQ(third, kNoVoice);
  EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
  // A refused id may still be passed to these calls: they do nothing, and the queries answer false
  // or null, so a caller without a voice needs no special path.
  device.SetClip(third, ToneClip(0.1));
  device.Play(third);
  EXPECT_FALSE(device.IsPlaying(third));
  EXPECT_EQ(device.Clip(third), nullptr);

  // This voice plays on while its neighbour is released and taken again, to show that reuse leaves
  // other voices alone.
  device.SetClip(first, ToneClip(0.5));
  device.Play(first);
  device.ReleaseVoice(second);
  EXPECT_EQ(device.FreeVoices(), 1);
  const VoiceId again = device.CreateVoice();
  // In a pool of two with the first still held, the released slot is the only one to give out, so
  // its id returns.
  EXPECT_EQ(again, second);
  EXPECT_EQ(device.Clip(again), nullptr) << "a reused voice starts afresh";
  EXPECT_TRUE(device.IsPlaying(first));
}

TEST(AudioDeviceTest, NoDeviceWarnsOnceAndKeepsVoicesTicking) {
  // Must be opened before the device, because the warning comes while the device is being
  // constructed.
  LogCapture log;
  AudioDevice device(AudioSettings{AudioOutput::Device, "no such sound card", 4, 44100, 2});
  EXPECT_EQ(device.Output(), AudioOutput::Silent);
  ASSERT_EQ(log.CountAt(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("no such sound card"));

  CollectingSink sink;
  device.SetSink(&sink);
  const VoiceId voice = device.CreateVoice();
  device.SetClip(voice, ToneClip(1.0));
  device.Play(voice);
  device.Update(0.25f);
  EXPECT_TRUE(device.IsPlaying(voice));
  EXPECT_FLOAT_EQ(device.Time(voice), 0.25f);
  // 0.25 s at 44100 Hz is 11025 frames, each with two channels here.
  EXPECT_EQ(sink.samples.size(), 2u * 11025u) << "a capture stays as long as the run, in silence";
  EXPECT_EQ(sink.RmsOfLast(sink.samples.size()), 0.0);
  // Still only the warning from construction: later calls on the silent output add no lines.
  EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace engine
