/*
 * Drives the music and effect managers on the object the fixture builds, then reads the outcome
 * from the music source, the effect channels and the log. Build() has to run before Bgm() or Se()
 * is used, since both dereference an instance that Build() creates. A mute switch stored before
 * Build() is what the managers meet when they start, while one changed later reaches them as they
 * run. The expected times and volumes follow from 1/60 s frames, with tolerances of a few frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/audio/AudioManagersFixture.h"
#include "audio/AudioName.h"
#include "audio/AutoBGMSwitcher.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

namespace game {
namespace {

class BGMManagerTest : public AudioManagersFixture {};

TEST_F(BGMManagerTest, BothManagersShareOneObjectListenerAndMakeTheirChannelsOnce) {
  Build();
  engine::Object& object = Bgm().GetObject();
  EXPECT_EQ(object.Name(), "AudioManager");
  EXPECT_EQ(&Se().GetObject(), &object);
  EXPECT_EQ(object.GetComponents<engine::AudioListener>().size(), 1u);
  EXPECT_EQ(object.GetComponents<AutoBGMSwitcher>().size(), 1u);
  // One music source and thirty effect channels make 31, so channels created twice would show
  // here.
  EXPECT_EQ(object.GetComponents<engine::AudioSource>().size(), 31u);
  EXPECT_TRUE(Bgm().IsBGM());
  EXPECT_FALSE(Se().IsBGM());

  ASSERT_EQ(Bgm().AudioSourceList().size(), 1u);
  EXPECT_TRUE(Music().Loop());
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
  ASSERT_EQ(Se().AudioSourceList().size(), 30u);
  for (const auto& channel : Se().AudioSourceList()) {
    EXPECT_FALSE(channel->Loop());
    EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);
    EXPECT_FALSE(channel->IsPlaying());
  }

  Se().ChangePitch(1.5f);
  // Checking the last channel shows that the pitch change went through to the end of the list.
  EXPECT_FLOAT_EQ(Se().AudioSourceList().back()->Pitch(), 1.5f);
  EXPECT_FLOAT_EQ(Music().Pitch(), 1.0f) << "each manager pitches only its own channels";
}

TEST_F(BGMManagerTest, TheSameMusicIsNotRestartedAndAnotherOneStartsFromItsBeginning) {
  Build();
  Bgm().PlayBGM(AudioName::NEW_BGM);
  Advance(1.0);
  Bgm().PlayBGM(AudioName::NEW_BGM);
  AdvanceFrames(1);
  // After one second and one frame the position exceeds 1.0 only if the repeated request left the
  // source alone; a restart would read about 0.02.
  EXPECT_GT(Music().Time(), 1.0f);

  Bgm().PlayBGM("BGM_Title");
  EXPECT_EQ(Music().Clip()->Name(), "BGM_Title");
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_LT(Music().Time(), 0.05f);
}

TEST_F(BGMManagerTest, FadeOutLowersTheVolumeByScaledTimeThenStops) {
  Build();
  Bgm().PlayBGM(AudioName::NEW_BGM);
  Bgm().FadeOutBGM("");
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f) << "the fade starts on the next frame";
  AdvanceFrames(1);
  // The fade takes 0.9 of volume per second, so one frame lowers it by 0.015, from 0.5 to 0.485.
  EXPECT_NEAR(Music().Volume(), 0.5f - 0.9f / 60.0f, 1e-4f);

  engine::Time::SetTimeScale(0.0f);
  AdvanceFrames(20);
  EXPECT_NEAR(Music().Volume(), 0.5f - 0.9f / 60.0f, 1e-4f) << "stopped game time halts the fade";
  engine::Time::SetTimeScale(0.5f);
  AdvanceFrames(2);
  // Two frames at half speed count as one full frame, which brings the volume to 0.47.
  EXPECT_NEAR(Music().Volume(), 0.5f - 0.9f / 60.0f * 2.0f, 1e-4f);
  engine::Time::SetTimeScale(1.0f);

  // Falling from 0.5 to zero takes 0.5 / 0.9, about 0.556 s. Two frames' worth is already spent,
  // so this reaches 0.533 s with the music still faintly on, and the next step reaches 0.583 s,
  // past the end.
  Advance(0.5);  // 0.56 s in all from 0.5
  EXPECT_TRUE(Music().IsPlaying());
  Advance(0.05);
  EXPECT_FALSE(Music().IsPlaying());
  // The volume is back at its default once the music has stopped, so the next music does not start
  // silent.
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
}

TEST_F(BGMManagerTest, FadeOutIntoTheNextMusicPlaysItAtTheDefaultVolume) {
  Build();
  Bgm().PlayBGM(AudioName::NEW_BGM);
  Bgm().FadeOutBGM("BGM_Title");
  // The fade uses up about 0.556 s of this, which leaves the next music some 0.04 s in, hence the
  // bound of 0.1 below.
  Advance(0.6);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip()->Name(), "BGM_Title");
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
  EXPECT_LT(Music().Time(), 0.1f);
  Advance(0.6);
  EXPECT_EQ(Music().Clip()->Name(), "BGM_Title") << "the fade ended with the switch";
}

TEST_F(BGMManagerTest, PauseDuringAFadeCancelsItAndResumeCarriesOnFromThere) {
  Build();
  Bgm().PlayBGM(AudioName::NEW_BGM);
  Advance(1.0);
  Bgm().FadeOutBGM("");
  // At this point the fade has brought the volume down to about 0.32, so reading 0.5 after Pause()
  // proves that it was restored.
  Advance(0.2);
  Bgm().Pause();
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f);
  const float pausedAt = Music().Time();
  EXPECT_NEAR(pausedAt, 1.2f, 0.05f);
  Advance(1.0);
  EXPECT_TRUE(Music().IsPaused());
  EXPECT_FLOAT_EQ(Music().Time(), pausedAt);

  Bgm().Resume();
  // Long enough to expose a surviving fade: 0.5 s would take off 0.45, more than the 0.32 that was
  // left.
  Advance(0.5);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_NEAR(Music().Time(), pausedAt + 0.5f, 0.05f);
  EXPECT_FLOAT_EQ(Music().Volume(), 0.5f) << "the fade stays cancelled";
}

TEST_F(BGMManagerTest, MusicSwitchHoldsTheRequestAndRestartsTheLastMusicWhenOn) {
  UserData::SetIsMuteBGM(true);
  Build();
  Bgm().PlayBGM(AudioName::NEW_BGM);
  AdvanceFrames(1);
  EXPECT_FALSE(Music().IsPlaying());

  UserData::SetIsMuteBGM(false);
  // No frame is advanced between the setter and this check, so the switch has to act within the
  // call itself.
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_EQ(Music().Clip()->Name(), AudioName::NEW_BGM);
  Advance(1.0);

  UserData::SetIsMuteBGM(true);
  EXPECT_FALSE(Music().IsPlaying());
  UserData::SetIsMuteBGM(false);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_LT(Music().Time(), 0.05f) << "switching back on starts the music from its beginning";
}

TEST_F(BGMManagerTest, UnknownOrEmptyNamesLogOneLineAndChangeNothing) {
  Build();
  // Each row makes one bad request and gives the single log line it must cause. "gem" is a real
  // effect and NEW_BGM real music, so those rows show that each manager looks only among its own
  // clips. Music problems are warnings, effect problems plain information.
  const struct {
    std::function<void()> call;
    engine::LogLevel level;
    std::string line;
  } cases[] = {
      {[] { Bgm().PlayBGM(""); }, engine::LogLevel::Warning, "BGM名空です。"},
      {[] { Bgm().PlayBGM("Fanfare"); }, engine::LogLevel::Warning, "Fanfareという名前のBGMがありません"},
      {[] { Bgm().PlayBGM("gem"); }, engine::LogLevel::Warning, "gemという名前のBGMがありません"},
      {[] { Se().PlaySE(""); }, engine::LogLevel::Info, "SE名空です。"},
      {[] { Se().PlaySE("Fanfare", 0.5f); }, engine::LogLevel::Info, "Fanfareという名前のSEがありません"},
      {[] { Se().PlaySE(AudioName::NEW_BGM); }, engine::LogLevel::Info, "NewBGMという名前のSEがありません"},
      {[] { Se().PlayDelaySE("Fanfare", 1.0f, 1.0f); }, engine::LogLevel::Info, "Fanfareという名前のSEがありません"},
  };
  for (const auto& testCase : cases) {
    // A fresh capture for each row keeps the count of one line free of lines from earlier rows.
    engine::LogCapture log;
    testCase.call();
    // The wait gives a late start or a second log line time to appear, which matters for the
    // delayed request.
    Advance(1.0);
    ASSERT_EQ(log.Lines().size(), 1u) << testCase.line;
    EXPECT_EQ(log.Lines()[0].text, testCase.line);
    EXPECT_EQ(log.Lines()[0].level, testCase.level) << testCase.line;
    EXPECT_FALSE(Music().IsPlaying()) << testCase.line;
    for (const auto& channel : Se().AudioSourceList()) EXPECT_FALSE(channel->IsPlaying()) << testCase.line;
  }

  // None of the names above was remembered: switching the music back on has nothing to play.
  engine::LogCapture log;
  UserData::SetIsMuteBGM(true);
  UserData::SetIsMuteBGM(false);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "BGM名空です。");
  EXPECT_FALSE(Music().IsPlaying());
}

}  // namespace
}  // namespace game
