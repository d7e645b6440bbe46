/*
 * Exercises the HttpApi lookups for server time and client address against a loopback server,
 * along with the overseas rule and the date parser they depend on. A domestic lookup tries the
 * mini game, app and legacy endpoints in turn, while an overseas one reads the Date header of the
 * configured sites. The address cache, the getter, the channel source and the log switch outlive a
 * test, so the fixture resets them around each one. A test normally starts the server, writes the
 * asset with Configure, and then runs a lookup until one of its two callbacks has fired.
 */
#include "sdk/http/HttpApi.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>

#include "engine/core/LogCapture.h"
#include "sdk/SdkLog.h"
#include "sdk/config/AppConfigAsset.h"
#include "sdk/http/CommonTool.h"
#include "sdk/http/HttpDate.h"
#include "support/LocalHttpServer.h"
#include "support/PumpUntil.h"
#include "support/RefusedPort.h"
#include "support/TestAssets.h"

namespace {

using game::AppChannel;
using game::ChannelName;
using game::CommonTool;
using game::HttpApi;
using game::ServerInfo;
using testing_support::PumpUntil;

constexpr const char* kSecret = "ge-token-5150";
constexpr const char* kMiniPath = "/api/game_content/server_info";
constexpr const char* kAppPath = "/inner/user/server_info";
constexpr const char* kLegacyPath = "/info";

using Handler = httplib::Server::Handler;

// The status and body are captured by value, because the handler runs later, when the arguments of
// this call are gone.
Handler Answer(int status, std::string body) {
  return [status, body](const httplib::Request&, httplib::Response& response) {
    response.status = status;
    response.set_content(body, "text/plain");
  };
}

// Every lookup runs with the debug log on and a secret in the asset, and must never log it.
class HttpApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A cached address is answered without a request, so one left by an earlier test would hide
    // the endpoints this test wants to reach.
    HttpApi::ForgetCachedIp();
    game::SdkLog::SetEnabled(true);
  }
  void TearDown() override {
    // The check sits in TearDown so that it covers each test of this fixture, including those that
    // end early on a failed ASSERT.
    EXPECT_EQ(log_.Count(kSecret), 0) << "a secret reached the log";
    HttpApi::ForgetCachedIp();
    HttpApi::SetGetter({});
    CommonTool::SetChannelNameSource({});
    game::SdkLog::SetEnabled(false);
  }

  // Writes the configuration asset with the server's own URL in it, so callers start the server
  // first. Only the legacy host and the overseas sites are left to the caller.
  void Configure(AppChannel channel, const std::string& legacyHost, const std::vector<std::string>& sites = {}) {
    nlohmann::json asset = {{"CHANNEL", std::string(game::ToString(channel))},
                            {"BYTE_DANCE_GE_ACCESS_TOKEN", kSecret},
                            {"MINI_GAME_SERVER_HOST", server_.Url("")},
                            {"APP_SERVER_HOST", server_.Url("")},
                            {"OLD_SERVER_HOST", legacyHost},
                            {"SEA_TIME_SITES", sites}};
    assets_.Write(std::string(game::AppConfigAsset::kResourceName) + ".json", asset.dump());
  }

  void ServeDomestic(Handler mini, Handler app, Handler legacy) {
    server_.Routes().Get(kMiniPath, std::move(mini));
    server_.Routes().Get(kAppPath, std::move(app));
    server_.Routes().Get(kLegacyPath, std::move(legacy));
    server_.Start();
    Configure(AppChannel::Ost, server_.Url(""));
  }

  // Runs one lookup to its end.
  void Lookup() {
    HttpApi::GetServerInfo([this](const ServerInfo& info) { info_ = info; },
                           [this](const std::string& message) { error_ = message; });
    // Exactly one of info_ and error_ is expected to be set. Both start empty, so a test that
    // looks up more than once has to reset them, or this wait would end at once on the old result.
    ASSERT_TRUE(PumpUntil([this] { return info_ || error_; }));
  }

  engine::LogCapture log_;
  testing_support::TestAssets assets_;
  testing_support::LocalHttpServer server_;
  std::optional<ServerInfo> info_;
  std::optional<std::string> error_;
};

TEST_F(HttpApiTest, LegacyAnswerGivesAddressWholeSecondsAndMillisAndCachesTheAddress) {
  // The first two endpoints fail in different ways, one with a 404 and one with an empty body, so
  // the lookup falls through to the legacy text. There 1700000000.5 becomes 1700000000500
  // milliseconds, and the seconds drop the fraction.
  ServeDomestic(Answer(404, ""), Answer(200, ""), [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.remote_addr + "|1700000000.5\n", "text/plain");
  });
  Lookup();
  ASSERT_TRUE(info_) << *error_;
  EXPECT_EQ(*info_, (ServerInfo{"127.0.0.1", 1'700'000'000'500, 1'700'000'000}));
  EXPECT_TRUE(log_.Contains("[HttpApi] GetServerInfo.."));
  EXPECT_TRUE(log_.Contains("TryGetServerInfo code=200, data=127.0.0.1|1700000000.5"));

  const int requests = server_.RequestCount();
  std::optional<std::string> address;
  // The address is checked without pumping, so it has to be delivered before GetIp returns, and
  // the unchanged request count shows that the cache supplied it.
  HttpApi::GetIp([&](const std::string& ip) { address = ip; }, nullptr);
  EXPECT_EQ(address, "127.0.0.1") << "a cached address answers at once";
  EXPECT_EQ(server_.RequestCount(), requests);
}

TEST_F(HttpApiTest, MiniAnswerWithoutDataMovesOnToTheAppEndpoint) {
  // The mini game answer claims success but carries null data, which counts as a failure. The
  // endpoints after it give different times, so a result of 5 shows that the app answer was used
  // and not the legacy 1.
  ServeDomestic(
      Answer(200, R"({"succeed": true, "code": 0, "data": null})"),
      Answer(200, R"({"code": 0, "data": {"clientIp": "", "serverTimeMillis": 5000, "serverTimeSeconds": 5}})"),
      Answer(200, "9.9.9.9|1"));
  std::optional<std::int64_t> seconds;
  HttpApi::GetNTP([&](std::int64_t value) { seconds = value; }, [&](const std::string& message) { error_ = message; });
  ASSERT_TRUE(PumpUntil([&] { return seconds || error_; }));
  EXPECT_EQ(seconds, 5) << error_.value_or("");
  EXPECT_FALSE(HttpApi::HasCacheIp()) << "an empty address is not cached";
}

TEST_F(HttpApiTest, WhenEveryEndpointFailsFailGetsTheLegacyEndpointsError) {
  testing_support::RefusedPort refused;
  struct Case {
    const char* name;
    Handler legacy;
    const char* errorPart;
  };
  // The legacy endpoint is the last one tried, so its error is the one reported. A null handler
  // marks the case where the host points at a refused port, and "onnect" matches the message
  // whether or not it starts with a capital.
  const std::vector<Case> cases = {
      {"no bar", Answer(200, "127.0.0.1 1700000000"), "answered without \"|\""},
      {"unreadable seconds", Answer(200, "127.0.0.1|soon"), "unreadable time: soon"},
      {"empty body", Answer(200, ""), "/info 域名出错了"},
      {"error status", Answer(503, "busy"), "HTTP error 503"},
      {"refused", nullptr, "onnect"},
  };
  for (const Case& failure : cases) {
    SCOPED_TRACE(failure.name);
    // Results of the previous case must go, or Lookup would return before this case has answered.
    info_.reset();
    error_.reset();
    testing_support::LocalHttpServer server;
    // The two earlier endpoints fail in every case, one with broken JSON and one with a body a
    // single byte over the limit. A server of its own for each case keeps the legacy routes from
    // piling up.
    server.Routes().Get(kMiniPath, Answer(200, "{not json"));
    server.Routes().Get(kAppPath, Answer(200, std::string(engine::WebRequests::kMaxBodyBytes + 1, ' ')));
    if (failure.legacy) server.Routes().Get(kLegacyPath, failure.legacy);
    server.Start();
    nlohmann::json asset = {{"MINI_GAME_SERVER_HOST", server.Url("")},
                            {"APP_SERVER_HOST", server.Url("")},
                            {"OLD_SERVER_HOST", failure.legacy ? server.Url("") : refused.Url("")}};
    assets_.Write(std::string(game::AppConfigAsset::kResourceName) + ".json", asset.dump());
    Lookup();
    EXPECT_FALSE(info_);
    ASSERT_TRUE(error_);
    EXPECT_NE(error_->find(failure.errorPart), std::string::npos) << *error_;
    EXPECT_FALSE(HttpApi::HasCacheIp());
  }
}

TEST_F(HttpApiTest, OverseasBuildReadsTheDateHeaderInUtcAndNeverAsksForAnAddress) {
  server_.Routes().Get("/down", Answer(503, ""));
  server_.Routes().Get("/undated", Answer(200, "hi"));
  server_.Routes().Get("/dated", [](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Tue, 14 Nov 2023 22:13:20 GMT");
  });
  server_.Start();
  // The sites are tried in order: the first answers 503, the second has no Date header, and only
  // the third can give the time.
  Configure(AppChannel::Google, server_.Url(""),
            {server_.Url("/down"), server_.Url("/undated"), server_.Url("/dated")});

  const char* zone = getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv. The pointer is used
  // afterwards only to tell a variable that was unset from one that was set.
  const std::string previousZone = zone ? zone : "";
  // Tokyo is nine hours ahead of UTC, so a date read as local time would come out 32,400 seconds
  // too early, at 1699967600 instead of 1700000000.
  setenv("TZ", "Asia/Tokyo", 1);
  tzset();
  std::optional<std::int64_t> seconds;
  HttpApi::GetNTP([&](std::int64_t value) { seconds = value; }, [&](const std::string& message) { error_ = message; });
  ASSERT_TRUE(PumpUntil([&] { return seconds || error_; }));
  if (zone) {
    setenv("TZ", previousZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(seconds, 1'700'000'000) << error_.value_or("");
  EXPECT_FALSE(HttpApi::HasCacheIp());

  const int requests = server_.RequestCount();
  std::optional<std::string> address;
  HttpApi::GetIp([&](const std::string& ip) { address = ip; }, nullptr);
  // An overseas lookup for the address succeeds with an empty string, at once and without a
  // request.
  EXPECT_EQ(address, "");
  EXPECT_EQ(server_.RequestCount(), requests);
}

TEST_F(HttpApiTest, OverseasSiteWithoutDateGivesTheHeaderError) {
  server_.Routes().Get("/undated", Answer(200, "hi"));
  server_.Start();
  Configure(AppChannel::IOS_Vrug_Sea, server_.Url(""), {server_.Url("/undated")});
  Lookup();
  EXPECT_EQ(error_, "header no  key:Date");
}

TEST_F(HttpApiTest, LookupsGoThroughTheInstalledGetterInEndpointOrder) {
  server_.Start();
  Configure(AppChannel::Ost, "https://time.example");
  std::vector<std::string> asked;
  // The getter stands in for the network and answers inside the call, so nothing has to be pumped.
  // It refuses every URL but the legacy one, which makes the lookup walk the whole list and leaves
  // the order in asked.
  HttpApi::SetGetter([&](const std::string& url, game::XHttpClient::GetSuccess success, game::XHttpClient::Fail fail,
                         const engine::HttpHeaders& header, int timeOut) {
    asked.push_back(url);
    EXPECT_TRUE(header.empty());
    EXPECT_EQ(timeOut, 60);
    if (url.ends_with(kLegacyPath)) {
      success({"10.0.0.8|12", {}, 200});
    } else {
      fail("channel says no");
    }
  });
  std::optional<std::string> address;
  HttpApi::GetIp([&](const std::string& ip) { address = ip; }, nullptr);
  EXPECT_EQ(address, "10.0.0.8");
  EXPECT_EQ(asked,
            (std::vector<std::string>{server_.Url(kMiniPath), server_.Url(kAppPath), "https://time.example/info"}));
}

TEST_F(HttpApiTest, OverseasRuleFollowsTheChannelAndTheReportedSubChannel) {
  server_.Start();
  struct Case {
    AppChannel channel;
    ChannelName reported;
    bool sea;
  };
  // The channel alone decides for the first four rows. The reported sub-channel HuaWei_Sea turns
  // Ost and Android_Light into overseas builds, but leaves Huawei_KSDK domestic.
  const Case cases[] = {
      {AppChannel::Google, ChannelName::Unknown, true},
      {AppChannel::IOSOverseas, ChannelName::Unknown, true},
      {AppChannel::RexaGoogle, ChannelName::Unknown, true},
      {AppChannel::IOS_Vrug_Sea, ChannelName::Unknown, true},
      {AppChannel::Ost, ChannelName::Unknown, false},
      {AppChannel::Ost, ChannelName::HuaWei_Sea, true},
      {AppChannel::Ost, ChannelName::Huawei, false},
      {AppChannel::Android_Light, ChannelName::HuaWei_Sea, true},
      {AppChannel::Huawei_KSDK, ChannelName::HuaWei_Sea, false},
      {AppChannel::IOSInland, ChannelName::Unknown, false},
  };
  for (const Case& rule : cases) {
    SCOPED_TRACE(std::string(game::ToString(rule.channel)) + " / " + std::string(game::ToString(rule.reported)));
    Configure(rule.channel, server_.Url(""));
    CommonTool::SetChannelNameSource([&] { return rule.reported; });
    // Without clearing, a flag line from an earlier row could satisfy the check below.
    log_.Clear();
    EXPECT_EQ(CommonTool::IsSeaApp(), rule.sea);
    EXPECT_TRUE(log_.Contains(rule.sea ? "[CommonTool] IsSeaApp flag = True" : "[CommonTool] IsSeaApp flag = False"));
  }
}

TEST_F(HttpApiTest, WithoutTheConfigurationEveryLookupFailsAndSaysWhy) {
  // No asset is written in this test, so each lookup has to fail before its call returns. The
  // success callbacks record a failure if they are reached.
  std::vector<std::string> errors;
  const auto collect = [&](const std::string& message) { errors.push_back(message); };
  HttpApi::GetServerInfo([](const ServerInfo&) { ADD_FAILURE(); }, collect);
  HttpApi::GetIp([](const std::string&) { ADD_FAILURE(); }, collect);
  HttpApi::GetNTP([](std::int64_t) { ADD_FAILURE(); }, collect);
  ASSERT_EQ(errors.size(), 3u);
  for (const std::string& error : errors) EXPECT_NE(error.find("is missing"), std::string::npos) << error;
}

TEST(HttpDateTest, ReadsOnlyWellFormedGmtDates) {
  // The epoch itself is a valid date with the value 0, so a failure has to be an empty optional
  // and not 0. The leap day is day 19782 since 1970, which gives 19782 * 86400 + 43201 =
  // 1709208001.
  EXPECT_EQ(game::HttpDate::ToUnixSeconds("Thu, 01 Jan 1970 00:00:00 GMT"), 0);
  EXPECT_EQ(game::HttpDate::ToUnixSeconds("Thu, 29 Feb 2024 12:00:01 GMT"), 1'709'208'001);
  // Each text breaks one rule: empty, a zone other than GMT, an unknown month, a day that does not
  // exist, an hour past 23, trailing characters, and a bare number.
  for (const char* bad :
       {"", "Tue, 14 Nov 2023 22:13:20 PST", "Tue, 14 Foo 2023 22:13:20 GMT", "Fri, 30 Feb 2024 10:00:00 GMT",
        "Tue, 14 Nov 2023 25:13:20 GMT", "Tue, 14 Nov 2023 22:13:20 GMT x", "1700000000"}) {
    EXPECT_EQ(game::HttpDate::ToUnixSeconds(bad), std::nullopt) << bad;
  }
}

}  // namespace
