/*
 * Tests the Ost channel's SDK class against a simulated host, from login, logout and sub-channel
 * flags to event tracking and adverts. What would go to the host is read back from the JSON call
 * log, while adverts run in a simulated overlay whose outcome and length come from AdSimulation.
 * Results come back through callbacks and process-wide advert events. Time moves only when a test
 * advances frames or pumps the main-thread queue, so each check states what must have happened by
 * that moment. Advert tests run one frame before the first show to let the adverts load.
 */
#include "sdk/channels/ost/OstSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "OstFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/platform/Device.h"
#include "engine/scene/Application.h"
#include "sdk/channels/ost/standin/NoxControl.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/facade/ZeltoADListener.h"
#include "sdk/facade/ZeltoSdk.h"
#include "support/TestAssets.h"

namespace {

using game::OstSDKManager;
using game::SimulatedAdOutcome;

// A subscription to a process-wide advert event, dropped with the test.
class ScopedSubscription {
 public:
  // Members are initialised in declaration order, so event_ has to stay declared before token_,
  // which is made from it.
  ScopedSubscription(engine::Event<>& event, engine::Event<>::Handler handler)
      : event_(event), token_(event.Add(std::move(handler))) {}
  // Handlers in these tests capture locals by reference; one left on the event would write to dead
  // variables in a later test.
  ~ScopedSubscription() { event_.Remove(token_); }
  // A copy would remove the same token twice.
  ScopedSubscription(const ScopedSubscription&) = delete;
  ScopedSubscription& operator=(const ScopedSubscription&) = delete;

 private:
  engine::Event<>& event_;
  engine::Event<>::Token token_;
};

class OstSdkTest : public testing_support::OstFixture {
 protected:
  void SetUp() override {
    OstFixture::SetUp();
    sdk_.OnCreate();
  }

  // Runs the main-thread queue, where the channel's account answers arrive.
  static void PumpChannel() { engine::MainThreadQueue::Pump(); }

  game::OstSdk sdk_;
};

TEST_F(OstSdkTest, LoginSucceedsBeforeTheChannelAnswersAndALaterFailureCallsNothing) {
  int successes = 0;
  int failures = 0;
  sdk_.Login([&] { ++successes; }, [&] { ++failures; });
  EXPECT_EQ(successes, 1) << "the game does not wait for the channel";
  EXPECT_FALSE(OstSDKManager::Instance().IsLogin);

  // Reports a failure after the game was already told of success: neither callback may run again.
  // The pump then delivers the channel's own answer, which sets IsLogin.
  OstSDKManager::Instance()._ostSDKInterface.OnLoginFail();
  PumpChannel();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(OstSDKManager::Instance().IsLogin);

  std::vector<nlohmann::json> roles;
  for (const auto& call : HostCalls()) {
    if (call["method"] == "submitExtraData") roles.push_back(call["args"][0]);
  }
  ASSERT_EQ(roles.size(), 2u) << "the login, then the channel's own success, report the role";
  EXPECT_EQ(roles[0]["roleID"], engine::Device::UniqueIdentifier());
  EXPECT_EQ(roles[0]["serverID"], 12345);
  EXPECT_EQ(roles[0]["partyName"], "宇宙无敌超级厉害帮");
}

struct LogoutCase {
  std::int32_t subChannel;
  bool supportsExit;
  // Depends on the sub-channel alone: 1007 supports exit and still does not quit.
  bool quits;
  // The host's Exit is expected only where the sub-channel quits and exit is supported: once for
  // 2019, not at all for 1006.
  int exitCalls;
};

// Found by GoogleTest through the argument's type, so a failing case names its sub-channel instead
// of dumping raw bytes.
void PrintTo(const LogoutCase& c, std::ostream* out) { *out << "sub-channel " << c.subChannel; }

class LogoutTest : public OstSdkTest, public testing::WithParamInterface<LogoutCase> {};

TEST_P(LogoutTest, ALogoutQuitsOnlyOnThe4399SubChannels) {
  const LogoutCase& c = GetParam();
  OstSDKManager::SubChannel = c.subChannel;
  OstSDKManager::SupportsExit = c.supportsExit;
  OstSDKManager::Instance()._ostSDKInterface.OnLoginOut();
  EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
  EXPECT_EQ(CountHostCalls("Exit"), c.exitCalls);
}

INSTANTIATE_TEST_SUITE_P(SubChannels, LogoutTest,
                         testing::Values(LogoutCase{1006, false, true, 0}, LogoutCase{2019, true, true, 1},
                                         LogoutCase{1007, true, false, 0}, LogoutCase{-1, false, false, 0}));

TEST_F(OstSdkTest, SubChannelFlags) {
  const struct {
    std::int32_t subChannel;
    bool moreGame;
    bool gameCounsel;
  } cases[] = {{1007, true, true}, {1182, false, false}, {2037, false, false}, {1006, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subChannel);
    OstSDKManager::SubChannel = c.subChannel;
    EXPECT_EQ(sdk_.HasMoreGame(), c.moreGame);
    EXPECT_EQ(sdk_.HasGameCounsel(), c.gameCounsel);
    EXPECT_EQ(static_cast<std::int32_t>(sdk_.GetChannelName()), c.subChannel);
  }
}

TEST_F(OstSdkTest, TrackReportsOneBridgeCallWithTheEventAsJsonAndNoSecret) {
  testing_support::TestAssets assets;
  // Puts a known token into the configuration; the same value is then sent as an event item, where
  // it must not reach the log.
  assets.Write(std::string(game::AppConfigAsset::kResourceName) + ".json",
               R"({"BYTE_DANCE_GE_ACCESS_TOKEN": "tok-93ab-secret"})");
  game::KVItems items;
  items.Add("stage", std::int32_t{12});
  items.Add("skin", nullptr);
  items.Add("note", std::string("tok-93ab-secret"));
  sdk_.Track("level_clear", items, game::EventLevel::Level_3);

  const std::vector<nlohmann::json> calls = HostCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["host"], "AndroidPlayer");
  EXPECT_EQ(calls[0]["method"], "Call ReportEvent");
  ASSERT_EQ(calls[0]["args"].size(), 1u);
  // The event travels as a string inside the logged JSON, so it needs a second parse.
  const nlohmann::json event = nlohmann::json::parse(calls[0]["args"][0].get<std::string>());
  EXPECT_EQ(event["eventName"], "level_clear");
  EXPECT_EQ(event["level"], 3);
  EXPECT_EQ(event["data"]["stage"], 12);
  EXPECT_EQ(event["data"]["skin"], 1) << "nothing is sent as 1";
  // Searches the raw text and not the parsed fields, so the token would be found wherever it was
  // written.
  std::ifstream file(game::HostCallLog::Path());
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("tok-93ab-secret"), std::string::npos);
}

TEST_F(OstSdkTest, ASecretThatJsonEscapesIsRedactedAsWell) {
  testing_support::TestAssets assets;
  // Each value holds a character that JSON writes differently: a quote becomes backslash and
  // quote, for example. Looking for the plain value in the finished JSON would miss it.
  for (const std::string secret : {"quo\"te-93ab", "back\\slash-93ab", "tab\tbed-93ab"}) {
    SCOPED_TRACE(secret);
    assets.Write(std::string(game::AppConfigAsset::kResourceName) + ".json",
                 nlohmann::json{{"BYTE_DANCE_GE_AES_KEY", secret}}.dump());
    // Starts each round with an empty log, so that exactly one call is expected every time.
    std::filesystem::remove(game::HostCallLog::Path());
    game::KVItems items;
    items.Add("note", secret);
    // Only the secret's part of a longer text is replaced; the words around it stay.
    items.Add("mixed", "before " + secret + " after");
    sdk_.Track("level_clear", items, game::EventLevel::Level_3);

    const std::vector<nlohmann::json> calls = HostCalls();
    ASSERT_EQ(calls.size(), 1u);
    const nlohmann::json event = nlohmann::json::parse(calls[0]["args"][0].get<std::string>());
    EXPECT_EQ(event["data"]["note"], "<redacted>");
    EXPECT_EQ(event["data"]["mixed"], "before <redacted> after");
  }
}

// Adverts through the simulated overlay, by the outcome setting.
class OstAdvertTest : public OstSdkTest {
 protected:
  // Counts instead of flags, so a reward paid twice is noticed.
  struct Result {
    int success = 0;
    int fail = 0;
  };

  void ShowVideo() {
    sdk_.ShowVideo("", [this] { ++result_.success; }, [this] { ++result_.fail; });
  }

  // Looks for an exact text among the current GUI commands, so a frame has to be drawn after a
  // change before asking.
  static bool Drew(const std::string& text) {
    for (const auto& command : engine::ImmediateGui::Commands()) {
      if (command.text == text) return true;
    }
    return false;
  }

  Result result_;
};

TEST_F(OstAdvertTest, WaitingTheAdvertOutPaysOnce) {
  int shown = 0;
  int closed = 0;
  const ScopedSubscription onShown(game::ZeltoADListener::VideoHandler.OnShowSuccess, [&] { ++shown; });
  const ScopedSubscription onClosed(game::ZeltoADListener::VideoHandler.OnAdClosed, [&] { ++closed; });
  AdvanceFrames(1);
  ASSERT_TRUE(sdk_.HasVideo());
  ShowVideo();
  EXPECT_EQ(shown, 1);
  AdvanceFrames(1);
  EXPECT_TRUE(Drew("Reward in 5 s"));
  // Together with the frame above this stops just short of the 5 s advert; the 0.6 s below carries
  // it past the end. The reward therefore comes from the end of the advert and not from its
  // opening.
  Advance(4.5);
  EXPECT_EQ(result_.success, 0);
  Advance(0.6);
  EXPECT_EQ(result_.success, 1);
  EXPECT_EQ(result_.fail, 0);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game::SimulatedAdOverlay::Instance().IsOpen());
  EXPECT_TRUE(sdk_.HasVideo()) << "the next advert is loaded after the close";
}

TEST_F(OstAdvertTest, ClosingEarlyIsACancel) {
  AdvanceFrames(1);
  ShowVideo();
  Advance(1.0);
  const engine::GuiRect close = game::SimulatedAdOverlay::CloseButtonRect();
  // The rectangle and Tap both count from the top left, so the centre needs no conversion.
  Tap(close.x + close.width / 2, close.y + close.height / 2);
  EXPECT_EQ(result_.fail, 1);
  EXPECT_EQ(result_.success, 0);
  // Goes beyond the advert's full 5 s, where a countdown that had survived the close would pay.
  Advance(6.0);
  EXPECT_EQ(result_.success, 0);
}

class FailedAdvertTest : public OstAdvertTest, public testing::WithParamInterface<SimulatedAdOutcome> {};

TEST_P(FailedAdvertTest, NoFillAndAFailedShowCallFailAtOnce) {
  const SimulatedAdOutcome outcome = GetParam();
  game::AdSimulation::SetOutcome(outcome);
  AdvanceFrames(1);
  // The two outcomes fail at different steps: without fill nothing is ever loaded, while with Fail
  // an advert is ready and its show call goes wrong.
  EXPECT_EQ(sdk_.HasVideo(), outcome == SimulatedAdOutcome::Fail);
  ShowVideo();
  EXPECT_EQ(result_.fail, 1);
  EXPECT_FALSE(game::SimulatedAdOverlay::Instance().IsOpen());
  Advance(6.0);
  EXPECT_EQ(result_.success, 0);
}

// The generator gives the cases readable names in place of the default indices.
INSTANTIATE_TEST_SUITE_P(Outcomes, FailedAdvertTest, testing::Values(SimulatedAdOutcome::NoFill, SimulatedAdOutcome::Fail),
                         [](const testing::TestParamInfo<SimulatedAdOutcome>& info) {
                           return info.param == SimulatedAdOutcome::NoFill ? "NoFill" : "Fail";
                         });

TEST_F(OstAdvertTest, AnInterstitialsCloseRaisesTheHandlerBeforeTheCallersClose) {
  std::vector<std::string> order;
  const ScopedSubscription onClosed(game::ZeltoADListener::InterHandler.OnAdClosed,
                                    [&] { order.push_back("handler"); });
  AdvanceFrames(1);
  ASSERT_TRUE(sdk_.HasInters());
  sdk_.ShowInters("unknown", [&] { order.push_back("onClose"); });
  Advance(5.1);
  EXPECT_EQ(order, (std::vector<std::string>{"handler", "onClose"}));
}

// One full-screen advert at a time: a video asked for over an interstitial waits for it and still
// pays; an interstitial asked for over a video is refused, and the video's answer stands.
TEST_F(OstAdvertTest, AdvertsWaitOrAreRefusedButNeverCancelOneAnother) {
  // On the timeline the interstitial runs from 0 to 5 s and the waiting video from there to about
  // 10 s. The checks fall at 4.9 s with no answer yet, at 5.1 s with the video open, and at 10.2 s
  // with the reward paid.
  int interstitialsRefused = 0;
  const ScopedSubscription onRefused(game::ZeltoADListener::InterHandler.OnShowFail, [&] { ++interstitialsRefused; });
  AdvanceFrames(1);
  sdk_.ShowInters("unknown", nullptr);
  ShowVideo();
  Advance(4.9);
  EXPECT_EQ(result_.success + result_.fail, 0);
  Advance(0.2);
  EXPECT_TRUE(game::SimulatedAdOverlay::Instance().IsOpen()) << "the video follows the interstitial";
  EXPECT_TRUE(engine::Application::IsPaused());
  Advance(5.1);
  EXPECT_EQ(result_.success, 1);

  // Clears the first half's reward, so the counts below belong to the second video alone.
  result_ = {};
  ShowVideo();
  Advance(2.0);
  sdk_.ShowInters("unknown", nullptr);  // the result screen asks while the video plays
  EXPECT_EQ(interstitialsRefused, 1);
  // Brings the video to 5.1 s in total, so the refused request neither stopped nor lengthened it.
  Advance(3.1);
  EXPECT_EQ(result_.success, 1);
  EXPECT_EQ(result_.fail, 0);
  EXPECT_FALSE(game::SimulatedAdOverlay::Instance().IsOpen());
  EXPECT_FALSE(engine::Application::IsPaused());
  EXPECT_TRUE(sdk_.HasInters()) << "the refused interstitial is kept for the next break";
}

TEST_F(OstAdvertTest, ABannerStaysOnItsStripUntilHidden) {
  int shown = 0;
  const ScopedSubscription onShown(game::ZeltoADListener::BannerHandler.OnShowSuccess, [&] { ++shown; });
  AdvanceFrames(1);
  const int closedBefore = game::NoxControl::Instance().bannerCloseNum;
  sdk_.ShowBanner(game::BannerType::Bottom);
  // Shown next to the banner to prove that the two are hidden separately.
  sdk_.ShowFloatIconAd(10.0f, 20.0f);
  AdvanceFrames(1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Drew("Advert banner"));
  EXPECT_EQ(CountHostCalls("ShowBanner"), 1);
  sdk_.HideFloatIcon();
  AdvanceFrames(1);
  EXPECT_TRUE(Drew("Advert banner")) << "hiding the float icon leaves the banner";
  sdk_.HideBanner();
  AdvanceFrames(1);
  EXPECT_FALSE(Drew("Advert banner"));
  EXPECT_EQ(game::NoxControl::Instance().bannerCloseNum, closedBefore + 1);
}

TEST_F(OstSdkTest, TheFacadeBindsTheOstClassForTheOstChannel) {
  // Picks a sub-channel for which the Ost class answers true, so the answer shows which class was
  // bound.
  OstSDKManager::SubChannel = 1007;
  EXPECT_TRUE(game::ZeltoSdk::Instance().HasMoreGame()) << "the base default would answer false";
  // Drops the shared instance, so this binding does not carry over into later tests.
  game::ZeltoSdk::SetInstanceNull();
}

}  // namespace
