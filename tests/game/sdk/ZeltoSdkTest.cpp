/*
 * Exercises the ZeltoSdk facade over a fake channel: version text, remote config, tracking, user
 * properties, ad callbacks, the IP lookup and the debug marker. Calls go through the single static
 * instance, and the fake's record shows what was passed on to the channel. A second fixture takes
 * the channel class away to check the defaults that the facade serves without one. The instance
 * and its switches are static, so the fixture resets them on both sides of each test.
 */
#include "sdk/facade/ZeltoSdk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "FakeChannelSdk.h"
#include "engine/core/LogCapture.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/http/HttpApi.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestAssets.h"

namespace {

using game::EventLevel;
using game::KVItems;
using game::KVValue;
using game::ZeltoSdk;
using testing_support::FakeChannelSdk;

class ZeltoSdkTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ZeltoSdk::SetInstanceNull();
    ZeltoSdk::SetLOG_MODE(false);
    ZeltoSdk::UserPropertyIsEnable = true;
  }
  // Also removes the getter and the cached address that the IP test leaves in HttpApi, so that
  // they do not reach a later test.
  void TearDown() override {
    ZeltoSdk::SetInstanceNull();
    ZeltoSdk::SetLOG_MODE(false);
    ZeltoSdk::UserPropertyIsEnable = true;
    game::HttpApi::SetGetter({});
    game::HttpApi::ForgetCachedIp();
    EngineFixture::TearDown();
  }

  testing_support::ScopedFakeChannel channel_;
};

const std::string kConfigPath = std::string(game::AppConfigAsset::kResourceName) + ".json";

TEST_F(ZeltoSdkTest, VersionCodeCarriesTheChannelAbbreviationOrUnknown) {
  EXPECT_EQ(ZeltoSdk::GetVersionCode(), "1.0.0.230830_a_release");
  testing_support::TestAssets assets;
  // Google yields "unknown" where the default configuration yields "a", and the build type is
  // written in lower case, Beta as beta.
  assets.Write(kConfigPath, R"({"CHANNEL": "Google", "BUILD_TYPE": "Beta"})");
  EXPECT_EQ(ZeltoSdk::GetVersionCode(), "1.0.0.230830_unknown_beta");
}

TEST_F(ZeltoSdkTest, RemoteConfigReachesCompleteOnceWhicheverComesFirst) {
  struct Case {
    double answerAt;
    std::vector<std::string> expected;
  };
  // With a limit of 5 seconds, an answer at 1 second delivers "cfg". At 6 seconds the limit has
  // already delivered an empty text, and the late answer must be dropped.
  for (const Case& sample : {Case{1.0, {"cfg"}}, Case{6.0, {""}}}) {
    std::vector<std::string> answers;
    ZeltoSdk::Instance().RequestRemoteConfig([&](const std::string& text) { answers.push_back(text); }, 5.0f);
    Advance(sample.answerAt);
    FakeChannelSdk::record.remoteConfigAnswer("cfg");
    // Runs past the limit in the first case too, at 1 + 6 = 7 seconds, so a timer still alive
    // after the answer would add a second entry.
    Advance(6.0);
    EXPECT_EQ(answers, sample.expected) << "answered at " << sample.answerAt;
  }
}

TEST_F(ZeltoSdkTest, ObjectsToKvItemsSkipsEmptyKeysIgnoresAnOddTailAndRefusesDuplicates) {
  // The list is read as key, value, key, value: "a" with 1 is kept, the null key is skipped with
  // its 2, and the last "b" has no value and is ignored.
  const KVItems items =
      ZeltoSdk::ObjectsToKvItems({KVValue("a"), KVValue(1), KVValue(nullptr), KVValue(2), KVValue("b")});
  EXPECT_EQ(items, (KVItems{{"a", KVValue(1)}}));
  EXPECT_TRUE(ZeltoSdk::ObjectsToKvItems({}).Empty());
  EXPECT_THROW(ZeltoSdk::ObjectsToKvItems({KVValue("a"), KVValue(1), KVValue("a"), KVValue(2)}),
               std::invalid_argument);
}

TEST_F(ZeltoSdkTest, TrackWithoutAValueSendsOne) {
  // A null value is replaced by 1 before it reaches the channel, while the float in the second
  // call arrives unchanged.
  ZeltoSdk::Instance().Track("e", "f", KVValue(nullptr), EventLevel::Level_0);
  EXPECT_EQ(FakeChannelSdk::record.tracked, (KVItems{{"f", KVValue(1)}}));
  ZeltoSdk::Instance().DotEvent("e", "g", 2.5f, EventLevel::Level_3);
  EXPECT_EQ(FakeChannelSdk::record.tracked, (KVItems{{"g", KVValue(2.5f)}}));
}

TEST_F(ZeltoSdkTest, UserPropertySwitchOffSendsNothing) {
  ZeltoSdk& sdk = ZeltoSdk::Instance();
  ZeltoSdk::SetLOG_MODE(true);
  // With the switch off, the two entry points differ: SetUserProperty stays silent,
  // TrackUserProperty logs one line, and neither reaches the channel.
  ZeltoSdk::UserPropertyIsEnable = false;
  engine::LogCapture log;
  sdk.SetUserProperty(game::KeyValueArray{KVValue("k"), KVValue(1)});
  EXPECT_TRUE(log.Lines().empty());
  sdk.TrackUserProperty("k", KVValue(1));
  EXPECT_EQ(log.Count("[Zelto] [ZeltoSdk] 用户属性开关已关闭，略过上报"), 1);
  EXPECT_FALSE(FakeChannelSdk::record.userProperty);

  // The same call as before now arrives, which shows that the switch alone held it back.
  ZeltoSdk::UserPropertyIsEnable = true;
  sdk.SetUserProperty(game::KeyValueArray{KVValue("k"), KVValue(1)});
  EXPECT_EQ(FakeChannelSdk::record.userProperty, (KVItems{{"k", KVValue(1)}}));
}

TEST_F(ZeltoSdkTest, ExtraCallBackZeroClosesTheLastInterstitialEveryTime) {
  int closes = 0;
  ZeltoSdk::Instance().ShowInters("s", [&] { ++closes; });
  // Counting starts here, so a close reported during ShowInters itself does not affect the result.
  const int afterShow = closes;
  ZeltoSdk::Instance().OnExtraCallBack(1, "");
  EXPECT_EQ(closes, afterShow);
  // Code 0 runs the stored close callback and code 1 does not. The callback stays stored after
  // use, so the second 0 runs it again.
  ZeltoSdk::Instance().OnExtraCallBack(0, "");
  ZeltoSdk::Instance().OnExtraCallBack(0, "");
  EXPECT_EQ(closes, afterShow + 2);
}

TEST_F(ZeltoSdkTest, VideoResultsReachTheStoredCallbacks) {
  int successes = 0;
  int fails = 0;
  int events = 0;
  // The event is static and the handler refers to a local, so it has to be removed before the test
  // returns.
  const auto token = ZeltoSdk::OnVideoRewardSuccessEvent.Add([&] { ++events; });
  ZeltoSdk::Instance().ShowVideo("", [&] { ++successes; }, [&] { ++fails; });
  const int failsAfterShow = fails;
  ZeltoSdk::Instance().OnRewardVideoCallBack(true);
  ZeltoSdk::Instance().OnRewardVideoCallBack(false);
  ZeltoSdk::OnVideoRewardSuccessEvent.Remove(token);
  // Counted from the start, unlike the fails: ShowVideo must not report a success by itself, and
  // the stored callback and the static event each fire once.
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(fails, failsAfterShow + 1);
}

class UnboundZeltoSdkTest : public ZeltoSdkTest {
 protected:
  // Built after the base fixture's channel_ and destroyed before it, so its setting is the one in
  // force during the test.
  testing_support::ScopedFakeChannel missing_{false};
};

TEST_F(UnboundZeltoSdkTest, MissingClassFailsTheFirstCallerThenDefaultsServe) {
  // The first call throws but leaves an instance behind. The second call returns it with no
  // channel SDK, and its methods answer with defaults.
  EXPECT_THROW(ZeltoSdk::Instance(), std::runtime_error);
  ZeltoSdk& sdk = ZeltoSdk::Instance();
  EXPECT_EQ(sdk.Sdk(), nullptr);
  EXPECT_EQ(sdk.GetNetworkType(), game::NetworkType::UnKnown);
  EXPECT_EQ(sdk.GetChannelName(), game::ChannelName::Unknown);
  EXPECT_TRUE(sdk.StopRecord());
  std::optional<std::string> message;
  // The success callback may be null here, because without a channel only the fail callback is
  // used.
  sdk.GetWeChatGameClubDataJoinTime(nullptr, [&](const std::string& text) { message = text; });
  EXPECT_EQ(message, "no support");
  std::optional<std::string> config;
  // No Advance follows: without a channel the empty text is delivered during the call, not when
  // the 5 seconds run out.
  sdk.RequestRemoteConfig([&](const std::string& text) { config = text; }, 5.0f);
  EXPECT_EQ(config, "");
}

TEST_F(UnboundZeltoSdkTest, GetIpTurnsAnEmptyAddressIntoLoopback) {
  // Uses up the one exception of the first call, so that Instance can be used normally below.
  EXPECT_THROW(ZeltoSdk::Instance(), std::runtime_error);
  // Replaces the network call with a getter that answers during the call, so the address is there
  // without pumping. The answer is a success whose clientIp is empty.
  game::HttpApi::SetGetter([](const std::string&, game::XHttpClient::GetSuccess success, game::XHttpClient::Fail,
                              const engine::HttpHeaders&, int) {
    success(game::HttpGetSuccessResult(R"({"succeed": true, "code": 0, "data": {"clientIp": "", "serverTimeMillis": )"
                                       R"(5000, "serverTimeSeconds": 5}})",
                                       {}, 200));
  });
  std::optional<std::string> address;
  ZeltoSdk::Instance().GetIp([&](const std::string& ip) { address = ip; }, nullptr);
  EXPECT_EQ(address, "127.0.0.1");
}

// A channel without a class of its own still gets a working SDK, so Sdk is not null here, unlike
// in the missing-class tests.
TEST_F(ZeltoSdkTest, UnboundChannelFallsBackToDemoSdk) {
  testing_support::TestAssets assets;
  assets.Write(kConfigPath, R"({"CHANNEL": "Google"})");
  engine::LogCapture log;
  ZeltoSdk& sdk = ZeltoSdk::Instance();
  EXPECT_NE(sdk.Sdk(), nullptr);
  EXPECT_TRUE(log.Contains("未绑定SDK Class Channel:Google 采用默认实现：DemoSdk"));
  EXPECT_TRUE(log.Contains("[ZeltoSdk] Channel:Google"));
}

TEST_F(ZeltoSdkTest, DebugMarkerInEitherPlaceSwitchesLogModeOn) {
  testing_support::TempDir root;
  // The marker is accepted in the data folder itself or four levels above it, which is where root
  // lies.
  const std::filesystem::path data = root / "a" / "b" / "c" / "d";
  std::filesystem::create_directories(data);
  EXPECT_FALSE(ZeltoSdk::OpenDebugModeIfMarked(data));
  for (const std::filesystem::path& marker : {root / "zeltosdk_debug.bin", data / "zeltosdk_debug.bin"}) {
    // The mode is switched off and the marker removed in each round, so the second place has to
    // switch it on by itself.
    ZeltoSdk::SetLOG_MODE(false);
    std::ofstream(marker) << "x";
    EXPECT_TRUE(ZeltoSdk::OpenDebugModeIfMarked(data)) << marker;
    EXPECT_TRUE(ZeltoSdk::LOG_MODE());
    std::filesystem::remove(marker);
  }
}

}  // namespace
