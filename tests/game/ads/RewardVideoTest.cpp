/*
 * Follows a rewarded video from the tap on a button to the coins it pays, for answers that come
 * once, twice, late, after the button is gone or not at all. The tap asks TBRewardAd for a video,
 * the test channel answers or holds it, and a success leads to the button's OnVideoSuccess. Only
 * one request may be open, and a request may be settled only once. The last tests cover
 * AdManager's own reward call, which answers without using the channel.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/AdManager.h"
#include "ads/RewardButtonAssistant.h"
#include "ads/RoulletRewardVideoButton.h"
#include "ads/TBRewardAd.h"
#include "ads/TumblyAdManager.h"
#include "app/Define.h"
#include "app/MainManager.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/UILabel.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

// A free-coins button: its success goes through the game's own reward call, as the shop's does.
class FreeCoinsButton : public RewardButtonAssistant {
 public:
  static constexpr int kReward = 30;
  void OnClick() override {
    RewardButtonAssistant::OnClick();
    // Coins are not paid in this callback. ShowAdVideo starts the second stage, and its result
    // arrives in OnVideoSuccess.
    RequestRewardVideo("EarnMoney", [this] { ShowAdVideo(); });
  }
  void OnVideoSuccess(bool isSuccess) override {
    ++answers;
    if (isSuccess) UserData::SetCoins(UserData::Coins() + kReward);
  }
  // Counts failures too, so a zero shows that OnVideoSuccess was not called.
  int answers = 0;
};

class RewardVideoTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // The tree must exist before the button, whose second stage needs AdManager. It also survives
    // LoadScene, unlike the button.
    MainManager::CreateSelf();  // the persistent tree holds AdManager
    AdvanceFrames(1);
    button = MakeButton<FreeCoinsButton>("FreeCoins");
    AdvanceFrames(1);
  }
  FreeCoinsButton* button = nullptr;
};

TEST_F(RewardVideoTest, RapidTapsShowOneVideoAndItsSuccessPaysOnce) {
  Channel().answer = Answer::Hold;
  Tap();
  // The open request refuses both taps, so the channel's count stays at 1 and the sound is not
  // paused again.
  Tap({0, 0}, 2);  // two more taps in one frame while the video plays
  EXPECT_EQ(Channel().videosShown, 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"pause all"}));

  Channel().heldSuccess();
  // Calling the held action does not clear it, so the test can deliver the same answer again. The
  // first answer closes the request, and the two that follow find nothing to settle.
  Channel().heldSuccess();                        // the channel repeats itself
  ZeltoSdk::Instance().OnRewardVideoCallBack(true);  // and the host reports it too
  EXPECT_EQ(UserData::Coins(), FreeCoinsButton::kReward);
  EXPECT_EQ(button->answers, 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"pause all", "resume all"}));
  EXPECT_FALSE(button->GetComponent<engine::UIButton>()->IsEnabled());  // ends grey

  // The grey state does not block this tap. The second success brings the coins to 60.
  Tap();  // the next video is a new request
  Channel().heldSuccess();
  EXPECT_EQ(Channel().videosShown, 2);
  EXPECT_EQ(UserData::Coins(), 2 * FreeCoinsButton::kReward);
}

TEST_F(RewardVideoTest, AnAnswerAfterASceneReloadPaysNothingAndFreesTheNextRequest) {
  Channel().answer = Answer::Hold;
  Tap();
  // The fixture's button and canvas pointers are stale from here on, which is why the test makes a
  // new canvas and uses fresh.
  LoadScene("Game");  // the screen with the button is gone
  engine::LogCapture capture;
  Channel().heldSuccess();
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_TRUE(capture.Contains("the EarnMoney button was gone when its video ended"));
  // The request has to close although nobody was paid, or the new button below would be refused.
  EXPECT_FALSE(TBRewardAd::Instance().IsWaitingForVideo());

  MakeCanvas();
  FreeCoinsButton* fresh = MakeButton<FreeCoinsButton>("FreeCoins");
  AdvanceFrames(1);
  Tap();
  Channel().heldSuccess();
  EXPECT_EQ(UserData::Coins(), FreeCoinsButton::kReward);
  EXPECT_EQ(fresh->answers, 1);
}

TEST_F(RewardVideoTest, AChannelThatNeverAnswersTimesOutAsAFailedVideoAndFreesTheButtons) {
  Channel().answer = Answer::Hold;
  engine::LogCapture capture;
  Tap();
  // The second request overwrites heldSuccess, so the first answer is copied while it can still be
  // reached.
  const game::SdkAction lostAnswer = Channel().heldSuccess;
  // Stops half a second short of the limit. The 0.6 seconds further on then carry the wait past
  // it.
  Advance(TumblyAdManager::kVideoAnswerTimeOutSeconds - 0.5);
  Tap();
  EXPECT_EQ(Channel().videosShown, 1) << "still waiting: the button is refused";
  Advance(0.6);
  EXPECT_FALSE(TBRewardAd::Instance().IsWaitingForVideo());
  EXPECT_TRUE(capture.Contains("TumblyAdManager TBRewardAd FAIL"));
  EXPECT_EQ(sounds, (std::vector<std::string>{"pause all", "resume all"}));

  Tap();
  EXPECT_EQ(Channel().videosShown, 2) << "the next tap asks again";
  // A second request is open at this moment. The late answer must neither pay for the first nor
  // settle the second, which its own answer still completes for 30 coins.
  lostAnswer();  // the first answer turns up after all
  EXPECT_EQ(UserData::Coins(), 0) << "a timed-out video pays nothing";
  Channel().heldSuccess();
  EXPECT_EQ(UserData::Coins(), FreeCoinsButton::kReward);
}

TEST_F(RewardVideoTest, AVideoThatDoesNotSucceedChangesNothing) {
  struct Case {
    bool hasVideo;
    Answer answer;
    std::vector<std::string> sounds;
  };
  // In the second case the channel would answer with success, but without a video it is not asked,
  // so no sound is paused. The two cases share one button, so the first must leave it usable.
  for (const Case& sample : {Case{true, Answer::Fail, {"pause all", "resume all"}}, Case{false, Answer::Success, {}}}) {
    sounds.clear();
    Channel().hasVideo = sample.hasVideo;
    Channel().answer = sample.answer;
    Tap();
    EXPECT_EQ(UserData::Coins(), 0);
    EXPECT_EQ(button->answers, 0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(button->GetComponent<engine::UIButton>()->IsEnabled());
    EXPECT_FALSE(TBRewardAd::Instance().IsWaitingForVideo());
    EXPECT_EQ(sounds, sample.sounds);
  }
}

TEST_F(RewardVideoTest, APopUpExplainsAFailureAndItsOkRunsTheFailureAction) {
  struct Case {
    bool hasVideo;
    const char* text;
  };
  // The texts depend on the language, so it is fixed here. The fixture's TearDown resets it.
  engine::Device::SetLanguage("en");
  for (const Case& sample : {Case{true, "The video was not watched"}, Case{false, "The video is not ready"}}) {
    Channel().hasVideo = sample.hasVideo;
    Channel().answer = Answer::Fail;
    int failures = 0;
    int successes = 0;
    TBRewardAd::Instance().ShowRV("Test", [&] { ++successes; }, [&] { ++failures; }, true);
    AdvanceFrames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->Text().starts_with(sample.text)) << Popup()->Text();
    // With the pop-up the failure action waits for OK.
    EXPECT_EQ(failures, 0);
    // The second tap reaches a pop-up that is already closing and must not run the action again.
    Tap({0, -120}, 2);  // OK, twice in one frame
    AdvanceFrames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Popup(), nullptr);

    TBRewardAd::Instance().ShowRV("Test", [&] { ++successes; }, [&] { ++failures; }, false);
    EXPECT_EQ(failures, 2);  // without the pop-up the failure action runs at once
  }
}

TEST_F(RewardVideoTest, TheGamesOwnRewardCallAnswersAtOnce) {
  engine::LogCapture capture;
  std::vector<bool> answers;
  AdManager::RewardVideoComplete.Add([&](bool success) { answers.push_back(success); });
  AdManager* manager = AdManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->ShowRewardVideo();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(capture.Contains("直接给广告成功回调"));
  EXPECT_FALSE(manager->CheckCanShowVideo());
  EXPECT_TRUE(capture.Contains("直接返回不能展示Video"));
  // Only the exact text "true" counts as success. "True" with a capital, "false" and an empty text
  // are reported as failures.
  for (const char* text : {"true", "True", "false", ""}) manager->FinishedPlayingMovieAd(text);
  EXPECT_EQ(answers, (std::vector<bool>{true, true, false, false, false}));
  // The event is static and the handler refers to local variables, so it must be removed before
  // they go out of scope.
  AdManager::RewardVideoComplete.Clear();
}

TEST_F(RewardVideoTest, TheTestButtonShowsTheAnswerAndTurnsGreyUntilAVideoLoads) {
  RoulletRewardVideoButton* test = MakeButton<RoulletRewardVideoButton>("TestAd", {0, 300});
  engine::Object* labelObject = engine::Object::Create("Label");
  labelObject->GetTransform().SetParent(&test->GetTransform(), false);
  // The label is set before the first frame, so it is in place when the component starts.
  test->labelTestAd = labelObject->AddComponent<engine::UILabel>();
  AdvanceFrames(1);
  Tap({0, 300});
  EXPECT_EQ(test->labelTestAd->Text(), "Test Ad Success");
  EXPECT_EQ(test->labelTestAd->GetColor(), Define::HexToColor("#808080"));
  // A loaded video is what turns the label from grey back to white and enables the button.
  AdManager::Instance()->FinishLoadRewardVideo();
  EXPECT_EQ(test->labelTestAd->GetColor(), engine::Color::White());
  EXPECT_TRUE(test->GetComponent<engine::UIButton>()->IsEnabled());
  EXPECT_EQ(Channel().videosShown, 0);  // the game's own call never reaches the channel
}

}  // namespace
}  // namespace game
