/*
 * Checks the effect manager in two ways: by the loudness of the rendered audio, and by counting
 * the channels that hold a given clip and are playing. Requests take a free channel, may wait out
 * a delay in game time, and are dropped when sound is muted or no channel is free. Each test needs
 * Build() before its first request.
 */
#include <gtest/gtest.h>

#include "game/audio/AudioManagersFixture.h"
#include "audio/AudioName.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

namespace game {
namespace {

class SEManagerTest : public AudioManagersFixture {};

TEST_F(SEManagerTest, AnEffectIsHeardInTheCaptureAndAMutedOneIsNot) {
  // Starting the capture before Build() makes the frame inside Build() frame 0, which the frame
  // numbers below count from.
  Capture();
  Build();  // frame 0
  AdvanceFrames(4);
  Se().PlaySE(AudioName::GEM);  // 0.7 s: frames 5 to 46
  AdvanceFrames(60);
  UserData::SetIsMute(true);
  Se().PlaySE(AudioName::GEM);  // frames 65 to 125, were it heard
  AdvanceFrames(60);
  UserData::SetIsMute(false);
  Se().PlaySE(AudioName::CLEAR);  // 1.7 s from frame 125
  AdvanceFrames(10);
  UserData::SetIsMute(true);
  AdvanceFrames(20);

  const auto samples = Captured();
  // 1 + 4 + 60 + 60 + 10 + 20 frames.
  ASSERT_EQ(samples.size(), 155 * kStereoFrame);
  EXPECT_LT(RmsOfFrames(samples, 0, 5), 2.0);
  EXPECT_GT(RmsOfFrames(samples, 6, 30), 1000.0);
  EXPECT_LT(RmsOfFrames(samples, 66, 58), 2.0) << "the muted effect";
  // The mute came at frame 135 and the clip lasts until about frame 227, so frames 140 to 154 hold
  // sound that began before the mute.
  EXPECT_GT(RmsOfFrames(samples, 140, 15), 1000.0) << "muting does not cut an effect already sounding";
}

TEST_F(SEManagerTest, EffectsTakeFreeChannelsInOrderAndTheThirtyFirstIsDropped) {
  Build();
  Se().PlaySE(AudioName::GEM, 0.0f, 1.5f, 0.25f);
  const engine::AudioSource& first = *Se().AudioSourceList().front();
  EXPECT_EQ(first.Clip()->Name(), AudioName::GEM);
  EXPECT_FLOAT_EQ(first.Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(first.Volume(), 0.25f);
  // Frees the channel again, so that the loop below finds all thirty free.
  Se().StopSE(AudioName::GEM);

  for (int i = 0; i < 30; ++i) Se().PlaySE(AudioName::CLEAR);  // 1.7 s each
  engine::LogCapture log;
  Se().PlaySE(AudioName::KEY_GET);
  EXPECT_EQ(SoundingEffects(AudioName::CLEAR), 30);
  EXPECT_EQ(SoundingEffects(AudioName::KEY_GET), 0);
  EXPECT_TRUE(log.Lines().empty()) << "dropped without a message";
  Advance(1.0);
  EXPECT_EQ(SoundingEffects(AudioName::CLEAR), 30) << "the 30 carry on";

  // Two seconds in all, past the clip's 1.7 s, so the channels have finished.
  Advance(1.0);
  Se().PlaySE(AudioName::KEY_GET);
  EXPECT_EQ(SoundingEffects(AudioName::KEY_GET), 1) << "a channel that finished is free again";
}

TEST_F(SEManagerTest, DelayedEffectWaitsInScaledTimeAndHonoursAMuteSwitchedOnMeanwhile) {
  Build();
  Se().PlaySE(AudioName::GEM, 0.5f);
  Advance(0.25);
  engine::Time::SetTimeScale(0.0f);
  Advance(1.0);
  engine::Time::SetTimeScale(1.0f);
  // Game time since the request is now 0.25 + 0.15 = 0.4 s, short of the 0.5 s delay; the second
  // spent at time scale zero does not count. The next step makes it 0.55 s.
  Advance(0.15);
  EXPECT_EQ(SoundingEffects(AudioName::GEM), 0);
  Advance(0.15);
  EXPECT_EQ(SoundingEffects(AudioName::GEM), 1);

  Se().PlaySE(AudioName::KEY_GET, 0.5f);
  Advance(0.25);
  // Switched on halfway through the delay, so the request was accepted and must be refused when it
  // falls due.
  UserData::SetIsMute(true);
  Advance(0.5);
  EXPECT_EQ(SoundingEffects(AudioName::KEY_GET), 0);
  UserData::SetIsMute(false);
  Advance(0.5);
  EXPECT_EQ(SoundingEffects(AudioName::KEY_GET), 0) << "the muted request is gone, not postponed";
}

TEST_F(SEManagerTest, StopSEStopsEveryChannelOfThatClipAndNoOther) {
  Build();
  // Two channels hold the same clip, so stopping just the first match would leave a count of one.
  Se().PlaySE(AudioName::EAT_02);
  Se().PlaySE(AudioName::EAT_02);
  Se().PlaySE(AudioName::GEM);
  Se().StopSE(AudioName::EAT_02);
  EXPECT_EQ(SoundingEffects(AudioName::EAT_02), 0);
  EXPECT_EQ(SoundingEffects(AudioName::GEM), 1);

  // Unlike a play request, a stop for an unknown or empty name leaves no log line.
  engine::LogCapture log;
  Se().StopSE("Fanfare");
  Se().StopSE("");
  EXPECT_EQ(SoundingEffects(AudioName::GEM), 1);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SEManagerTest, StoredSoundSwitchIsReadWhenTheManagerStarts) {
  // Stored before the managers exist and not changed afterwards, so the silence can only come from
  // reading it at the start.
  UserData::SetIsMute(true);
  Build();
  Se().PlaySE(AudioName::GEM);
  EXPECT_EQ(SoundingEffects(AudioName::GEM), 0);
}

}  // namespace
}  // namespace game
