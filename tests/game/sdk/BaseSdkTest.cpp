/*
 * Pins the answers, callbacks and debug lines that DemoSdk gives for calls tagged [BaseSdk] in the
 * log, and the size and lifetime of the toast drawn by ToastGUI. Each test has its own DemoSdk,
 * but the log switch, the screen size, the reachability and the toast are shared by the process,
 * so a test sets what it depends on first. Log checks read a LogCapture right after the call
 * returns, while the toast's lifetime is stepped with Advance.
 */
#include "sdk/base/BaseSdk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"
#include "sdk/base/DemoSdk.h"
#include "sdk/base/TestAccount.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObjects.h"
#include "sdk/base/ToastGUI.h"
#include "sdk/facade/ZeltoSdk.h"
#include "support/EngineFixture.h"

namespace {

using game::DemoSdk;
using game::ToastGUI;
using game::ZeltoSdk;

class BaseSdkTest : public testing_support::EngineFixture {
 protected:
  // Puts the screen size and the log switch back before the base fixture is torn down, so a size
  // or log mode chosen by one test does not carry over to the next.
  void TearDown() override {
    engine::Screen::SetSize(screenWidth_, screenHeight_);
    ZeltoSdk::SetLOG_MODE(false);
    EngineFixture::TearDown();
  }
  DemoSdk sdk_;
  // Both sizes are read while the fixture is constructed, before a test body can call SetSize, so
  // TearDown restores the size found before the test.
  int screenWidth_ = engine::Screen::Width();
  int screenHeight_ = engine::Screen::Height();
};

TEST_F(BaseSdkTest, DefaultsFailAnswerAndLogOnlyInDebugMode) {
  struct Case {
    const char* line;
    std::function<bool(DemoSdk&)> call;  // whether the expected answer or callback came
  };
  // Each row pairs the expected debug line with a call that returns true when the answer is right.
  // ShowBanner and Track give nothing back to check, so their rows return true and the log line
  // alone decides.
  const std::vector<Case> cases = {
      {"[BaseSdk] ShowVideo 空实现！sceneName：s 触发失败回调",
       [](DemoSdk& sdk) {
         bool failed = false, succeeded = false;
         // Two flags are kept so that the row also fails if success is reported along with
         // failure. They are read as soon as ShowVideo returns, so the callback has to run inside
         // the call.
         sdk.ShowVideo("s", [&] { succeeded = true; }, [&] { failed = true; });
         return failed && !succeeded;
       }},
      {"[BaseSdk] ShowInters  触发onclose",
       [](DemoSdk& sdk) {
         bool closed = false;
         sdk.ShowInters("s", [&] { closed = true; });
         return closed;
       }},
      {"[BaseSdk] HasVideo 默认返回:false", [](DemoSdk& sdk) { return !sdk.HasVideo(); }},
      {"[BaseSdk] HasExit 默认返回：true", [](DemoSdk& sdk) { return sdk.HasExit(); }},
      {"[BaseSdk] GetNetWorkCountryIso 不支持！返回:unknown",
       [](DemoSdk& sdk) { return sdk.GetNetWorkCountryIso() == "unknown"; }},
      {"[BaseSdk] GetDeviceType result：UnKnown",
       [](DemoSdk& sdk) { return sdk.GetDeviceType() == game::DeviceType::UnKnown; }},
      {"[BaseSdk] GetNetworkType result：UnKnown",
       [](DemoSdk& sdk) { return sdk.GetNetworkType() == game::NetworkType::UnKnown; }},
      {"[BaseSdk] ShowBanner  空实现！ bannerType：Bottom",
       [](DemoSdk& sdk) {
         sdk.ShowBanner(game::BannerType::Bottom);
         return true;
       }},
      {"[BaseSdk] ShareRecord 不支持！触发失败回调，title：t  topics：[\"a\",\"b\"]",
       [](DemoSdk& sdk) {
         std::string message;
         sdk.ShareRecord(nullptr, [&](const std::string& text) { message = text; }, nullptr, "t", {"a", "b"});
         return message == "no support";
       }},
      {"[BaseSdk] Share  不支持！ dictionary：null",
       [](DemoSdk& sdk) {
         int code = 0;
         std::string message;
         // The code starts at 0 and the message empty, so -1 with the text shows that the callback
         // ran before Share returned.
         sdk.Share(nullptr, nullptr, [&](int c, const std::string& text) { code = c, message = text; });
         return code == -1 && message == "不支持分享";
       }},
      {"[BaseSdk] UploadShareTask  不支持！默认触发失败回调 taskId:t fromUid:u,ext: ",
       [](DemoSdk& sdk) {
         std::string message;
         sdk.UploadShareTask("t", "u", "", nullptr, [&](const std::string& text) { message = text; });
         return message == "not support";
       }},
      {"[BaseSdk] Track  未实现！ eventName：e items：{\"f\":1} level：Level_2",
       [](DemoSdk& sdk) {
         sdk.Track("e", game::KVItems{{"f", game::KVValue(1)}}, game::EventLevel::Level_2);
         return true;
       }},
      {"[BaseSdk] SetImRankData 空实现!",
       [](DemoSdk& sdk) {
         bool ok = true;
         std::string message;
         // The flag starts as true, so only a callback that delivers false can make this row pass.
         sdk.SetImRankData({}, [&](bool answer, const std::string& text) { ok = answer, message = text; });
         return !ok && message == "SetImRankData 空实现!";
       }},
      {"[BaseSdk] CreateWeChatGameClubButton  不支持！返回模拟按钮 left：1 top：2 width:3 height：4 imageUrl：u",
       [](DemoSdk& sdk) { return sdk.CreateWeChatGameClubButton(1, 2, 3, 4, "u") != nullptr; }},
  };
  // The same calls run with the log on and then off. The answers must not change, but with the log
  // off the capture must be empty, which rules out other lines as well as the listed one.
  for (const bool debug : {true, false}) {
    ZeltoSdk::SetLOG_MODE(debug);
    for (const Case& sample : cases) {
      // A fresh capture for each row keeps a line from an earlier call from satisfying this one.
      engine::LogCapture log;
      EXPECT_TRUE(sample.call(sdk_)) << sample.line;
      if (debug) {
        EXPECT_TRUE(log.Contains(std::string("[Zelto] ") + sample.line)) << sample.line;
      } else {
        EXPECT_TRUE(log.Lines().empty()) << sample.line;
      }
    }
  }
}

TEST_F(BaseSdkTest, NoNetworkAnswersNoWithoutALine) {
  ZeltoSdk::SetLOG_MODE(true);
  engine::Device::SetInternetReachability(engine::NetworkReachability::NotReachable);
  engine::LogCapture log;
  // EXPECT rather than ASSERT lets the test go on after a mismatch, so the reachability is still
  // set back for later tests.
  EXPECT_EQ(sdk_.GetNetworkType(), game::NetworkType::NO);
  engine::Device::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BaseSdkTest, HttpHeaderValuesAndLoginTokensStayOutOfTheLog) {
  ZeltoSdk::SetLOG_MODE(true);
  engine::LogCapture log;
  sdk_.HttpGet("http://127.0.0.1:1/x", nullptr, nullptr, {{"Authorization", "Bearer s3cr3t-token"}}, 1);
  sdk_.LoginGoogle([](const std::string&, const std::string&) {}, nullptr);
  // The sweep reads every captured line from both calls, so a token that slips into some other
  // message fails the test too.
  for (const engine::CapturedLine& line : log.Lines()) {
    EXPECT_EQ(line.text.find("s3cr3t-token"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(game::TestAccount::kToken), std::string::npos) << line.text;
  }
  EXPECT_TRUE(log.Contains("[BaseSdk] HttpGet url:http://127.0.0.1:1/x header:{\"Authorization\":\"<redacted>\"}"));
}

TEST_F(BaseSdkTest, HttpPostBodyCredentialsStayOutOfTheDebugLog) {
  ZeltoSdk::SetLOG_MODE(true);
  struct Case {
    std::string body;
    std::string logged;  // the body as the debug line shows it
  };
  // A JSON body is logged with its keys sorted, so data comes before user_id although it was sent
  // after it. The second row needs redaction inside nested objects and arrays, and for a key with
  // a capital letter. A body that is not JSON has no keys to search, so only its size is shown: 10
  // + 1 + 19 = 30 bytes for the form text.
  const std::vector<Case> cases = {
      {R"({"user_id":42,"user_token":"tok-5f1c","data":{"key":"level"}})",
       R"({"data":{"key":"level"},"user_id":42,"user_token":"<redacted>"})"},
      {R"({"data":{"Session":"tok-5f1c","x":[{"password":"tok-5f1c"}]}})",
       R"({"data":{"Session":"<redacted>","x":[{"password":"<redacted>"}]}})"},
      {"user_id=42&user_token=tok-5f1c", "<30 bytes, not JSON>"},
  };
  for (const Case& post : cases) {
    SCOPED_TRACE(post.body);
    engine::LogCapture log;
    sdk_.HttpPost("http://127.0.0.1:1/save", post.body, nullptr, nullptr, {}, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.find("tok-5f1c"), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(log.Contains("[BaseSdk] HttpPost url:http://127.0.0.1:1/save data:" + post.logged + "  header:{}"));
  }
}

TEST_F(BaseSdkTest, ToastWidthFollowsTheScreenWithinItsLimits) {
  struct Case {
    int screenWidth;
    float boxWidth;
  };
  // The box takes 0.8 of the screen width, held between 600 and 1920: 800 gives 640, 3000 would
  // give 2400 and is cut to 1920, and 500 would give 400 and is raised to 600. In the last case
  // the box is wider than the screen, so its centred x is (500 - 600) / 2 = -50.
  for (const Case& sample : {Case{800, 640.0f}, Case{3000, 1920.0f}, Case{500, 600.0f}}) {
    engine::Screen::SetSize(sample.screenWidth, 1000);
    ToastGUI& toast = ToastGUI::Instance();
    toast.ShowToast("hello", 2.0f);
    EXPECT_FLOAT_EQ(toast.RectBg.width, sample.boxWidth) << sample.screenWidth;
    EXPECT_FLOAT_EQ(toast.RectBg.x, (sample.screenWidth - sample.boxWidth) / 2.0f);
    EXPECT_FLOAT_EQ(toast.RectBg.height, toast.RectLabel.height + 44.0f);
    EXPECT_LT(toast.RectLabel.width, 0.8f * toast.RectBg.width);
  }
  EXPECT_EQ(ToastGUI::Instance().LabelStyle().fontSize, 118) << "a short text takes the largest size";
  ToastGUI::Instance().ShowToast(std::string(200, 'x'), 2.0f);
  EXPECT_EQ(ToastGUI::Instance().LabelStyle().fontSize, 24) << "nothing fits, so the last size stays";
}

TEST_F(BaseSdkTest, ToastStaysHalfItsDurationAndTheNextReplacesIt) {
  engine::Screen::SetSize(800, 1000);
  ToastGUI& toast = ToastGUI::Instance();
  const int first = sdk_.ShowToast("one", false, 4.0f);
  EXPECT_EQ(sdk_.ShowToast("two", false, 4.0f), first + 1);
  // The 4.0 passed in gives 2.0 seconds on screen. At 1.9 the toast is still drawn, and the
  // further 0.2 below brings the time to 2.1, past its end.
  Advance(1.9);
  // ASSERT ends the test here if the list is shorter, before index 1 is read.
  ASSERT_EQ(engine::ImmediateGui::Commands().size(), 2u);
  EXPECT_EQ(engine::ImmediateGui::Commands()[1].text, "two");
  EXPECT_EQ(engine::ImmediateGui::Commands()[1].depth, 30000);
  EXPECT_EQ(engine::ImmediateGui::Depth(), 0) << "the depth is restored after the toast";
  Advance(0.2);
  EXPECT_FALSE(toast.IsPlaying);
  EXPECT_TRUE(engine::ImmediateGui::Commands().empty());
  EXPECT_EQ(engine::FindObjectsOfType<ToastGUI>().size(), 1u);
  EXPECT_EQ(toast.GetObject().Name(), "ZELTO_TOAST_GUI");
}

}  // namespace
