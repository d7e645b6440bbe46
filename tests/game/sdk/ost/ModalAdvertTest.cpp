#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "OstFixture.h"
#include "ads/TumblyAdManager.h"
#include "app/MainManager.h"
#include "audio/BGMManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UISystem.h"
#include "meta/GameButtonSkip.h"
#include "profile/UserData.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace game {
namespace {

// A finger on the screen, handed to the game as the display session hands it: engine::Input at
// the frame's start, then the pointer feed to the UI and the immediate-mode GUI.
class Finger final : public engine::EngineSystem {
 public:
  Finger() { engine::Application::AddSystem(*this); }
  ~Finger() override { engine::Application::RemoveSystem(*this); }
  Finger(const Finger&) = delete;
  Finger& operator=(const Finger&) = delete;

  // Pressed in one frame and lifted in the next; screen pixels, origin bottom left.
  void Tap(glm::vec2 at) { taps_.push_back(at); }

  void OnFrameStart() override {
    engine::Input::NextFrame();
    if (down_) {
      engine::Input::PointerUp(*down_);
      down_.reset();
    } else if (!taps_.empty()) {
      down_ = taps_.front();
      taps_.pop_front();
      engine::Input::PointerDown(*down_);
    }
    engine::PointerFeed::Feed();
  }

 private:
  std::deque<glm::vec2> taps_;
  std::optional<glm::vec2> down_;
};

// The shipped game booted into its "Game" scene on the stand-in Ost channel, played through the
// frame loop and a finger.
class ModalAdvertTest : public testing_support::OstFixture {
 protected:
  void SetUp() override {
    OstFixture::SetUp();
    UserData::ForgetCachedValues();
    engine::Screen::SetSize(540, 960);
    MainManager::CreateSelf();
    LoadScene("Boot");
    Advance(0.5);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "Game");
  }
  void TearDown() override {
    engine::Input::Reset();
    OstFixture::TearDown();
    UserData::ForgetCachedValues();
  }

  static SimulatedAdOverlay& Advert() { return SimulatedAdOverlay::Instance(); }

  static glm::vec2 CentreOf(const engine::Component& widgetHolder) {
    const auto* widget = widgetHolder.GetComponent<engine::UISprite>();
    const std::optional<engine::UIRect> rect = engine::UISystem::ScreenRectOf(*widget);
    return {rect->x + rect->width / 2, rect->y + rect->height / 2};
  }
  static glm::vec2 PlayArea() { return {0.6f * 540, 0.6f * 960}; }

  // Frames until the condition holds; false when it did not within the seconds.
  bool RunUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) {
      if (condition()) return true;
      AdvanceFrames(1);
    }
    return condition();
  }

  static engine::AudioSource* Music() {
    const BGMManager* music = engine::FindObjectOfType<BGMManager>();
    return music != nullptr && !music->AudioSourceList().empty() ? music->AudioSourceList().front().Get() : nullptr;
  }

  Finger finger_;
};

// Stage 1, skip tapped 8 s into the run under a video longer than the run has left: behind the
// video the run stands still, and the video's answer is the player's.
TEST_F(ModalAdvertTest, ARunUnderAVideoStandsStillAndASkipThatOutlastsItStillPays) {
  ASSERT_EQ(UserData::Stage(), 1);
  AdSimulation::SetAdvertSeconds(30.0f);
  engine::LogCapture log;
  GameManager* run = GameManager::Instance();
  Player* ball = engine::FindObjectOfType<Player>();
  ASSERT_TRUE(RunUntil([&] { return ball->IsCharacterLoaded; }, 2.0));
  finger_.Tap(PlayArea());
  ASSERT_TRUE(RunUntil([&] { return run->state == GameManager::State::Playing; }, 1.0));
  Advance(8.0);
  ASSERT_EQ(run->state, GameManager::State::Playing);

  bool ended = false;
  run->OnGameEnd.Add([&](bool) { ended = true; });
  finger_.Tap(CentreOf(*engine::FindObjectOfType<GameButtonSkip>()));
  ASSERT_TRUE(RunUntil([] { return Advert().IsOpen(); }, 0.1));
  const glm::vec3 at = ball->GetTransform().Position();
  const double gameTime = engine::Time::GameTimeExact();
  int framesStill = 0;
  while (Advert().IsOpen() && ball->GetTransform().Position() == at) {
    AdvanceFrames(1);
    ++framesStill;
  }
  EXPECT_GE(framesStill, 29 * 60) << "the ball moved under the video";
  EXPECT_EQ(engine::Time::GameTimeExact(), gameTime);
  EXPECT_FALSE(ended) << "the run ended behind the video";
  EXPECT_EQ(UserData::Stage(), 2) << "the skip paid";
  EXPECT_TRUE(log.Contains("TumblyAdManager TBRewardAd SUCCESS"));
  EXPECT_TRUE(log.Contains("Rewarded video shown: the game pauses at game time"));
}

// An interstitial on the title: taps land on the advert only, and the sound waits with the game.
TEST_F(ModalAdvertTest, ATapOnAnInterstitialReachesNothingBelowAndTheMusicWaits) {
  GameManager* run = GameManager::Instance();
  ASSERT_EQ(run->state, GameManager::State::Waiting);
  engine::AudioSource* music = Music();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->IsPlaying());
  TumblyAdManager::Instance().ShowInterstitial(nullptr, "");
  ASSERT_TRUE(Advert().IsOpen());
  AdvanceFrames(1);
  const float musicAt = music->Time();

  finger_.Tap(CentreOf(*engine::FindObjectOfType<GameButtonSkip>()));
  finger_.Tap(PlayArea());
  Advance(4.5);
  ASSERT_TRUE(Advert().IsOpen());
  EXPECT_EQ(music->Time(), musicAt);
  ASSERT_TRUE(RunUntil([] { return !Advert().IsOpen(); }, 1.0));
  Advance(1.0);
  EXPECT_EQ(run->state, GameManager::State::Waiting) << "the tap on the advert started the run";
  EXPECT_EQ(CountHostCalls("ShowReward"), 0) << "the tap on the advert pressed the skip button";
  EXPECT_GT(music->Time(), musicAt) << "the music plays on after the advert";
}

}  // namespace
}  // namespace game
