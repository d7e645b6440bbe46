/*
 * Checks how audio calls are turned into method names with JSON arguments for a mini-game host,
 * and how the facade picks an implementation. The bridges are given a recording host, so each
 * operation can be compared with the one call it should produce, while queries return the host's
 * fixed values directly. The later cases go through the facade without such a host: the default
 * channel gets the local implementation, and a mini-game channel fails as soon as its bridge tries
 * to reach the host.
 */
#include "sdk/h5audio/H5AudioHostBridges.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

#include "sdk/config/AppConfigAsset.h"
#include "sdk/h5audio/ZeltoH5Audio.h"
#include "sdk/h5audio/ZeltoH5AudioLocal.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace {

using game::H5AudioHostBridge;
using game::IH5AudioToJs;

// Records every method call; the queries answer fixed values.
class RecordingHost : public IH5AudioToJs {
 public:
  struct Call {
    std::string method;
    std::string json;
  };

  // The three float answers differ, so a query wired to the wrong function would show. Binary
  // floats hold them exactly, which allows plain equality checks.
  float JS_GetVolume(const std::string&) override { return 0.25f; }
  float JS_GetCurrentTime(const std::string&) override { return 1.5f; }
  float JS_GetClipLength(const std::string&) override { return 9.0f; }
  std::int32_t JS_GetCacheSize() override { return 1234; }
  void JS_CallMethod(const std::string& method, const std::string& json) override { calls.push_back({method, json}); }

  std::vector<Call> calls;
};

// The JSON the host receives, or the raw text when it is not JSON (the empty argument).
nlohmann::json Payload(const std::string& json) {
  // Parsing empty text would throw, so it becomes a JSON string instead. Comparing parsed values
  // also keeps the order of fields from mattering.
  return json.empty() ? nlohmann::json("") : nlohmann::json::parse(json);
}

class H5AudioHostBridgeTest : public testing_support::EngineFixture {
 protected:
  // Shared with the bridges, so the test can go on reading the recorded calls after handing the
  // host over.
  std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
};

TEST_F(H5AudioHostBridgeTest, EveryOperationSendsItsMethodAndJsonToTheHost) {
  struct Case {
    std::function<void(H5AudioHostBridge&)> operation;
    std::string method;
    nlohmann::json payload;
  };
  const std::string url = "https://cdn.example.com/a.mp3";
  // The numbers 0.5 and 2.25 survive the step from float to double unchanged, so the payloads
  // compare equal. The empty ignore list is spelled as an explicit array because bare braces would
  // make a JSON null.
  const std::vector<Case> cases = {
      {[&](auto& bridge) { bridge.PreDownloadAudioFiles({url, "b.wav"}, {}, {}); }, "PRE_DOWNLOAD_AUDIO_FILES",
       {{"urls", {url, "b.wav"}}}},
      {[&](auto& bridge) { bridge.ClearCacheAudioFiles({url}); }, "CLEAR_CACHE_AUDIO", {{"ignores", {url}}}},
      {[&](auto& bridge) { bridge.ClearCacheAudioFiles({}); }, "CLEAR_CACHE_AUDIO",
       {{"ignores", nlohmann::json::array()}}},
      {[&](auto& bridge) { bridge.SetVolume(url, 0.5f); }, "SET_VOLUME", {{"url", url}, {"volume", 0.5}}},
      {[&](auto& bridge) { bridge.SetLoop(url, true); }, "SET_LOOP", {{"url", url}, {"loop", true}}},
      {[&](auto& bridge) { bridge.SetLoop(url, false); }, "SET_LOOP", {{"url", url}, {"loop", false}}},
      {[&](auto& bridge) { bridge.Play(url); }, "PLAY", {{"url", url}}},
      {[&](auto& bridge) { bridge.Pause(url); }, "PAUSE", {{"url", url}}},
      {[&](auto& bridge) { bridge.Stop(url); }, "STOP", {{"url", url}}},
      {[&](auto& bridge) { bridge.Seek(url, 2.25f); }, "SEEK", {{"url", url}, {"position", 2.25}}},
      {[&](auto& bridge) { bridge.Destroy(url); }, "DESTROY", {{"url", url}}},
      {[&](auto& bridge) { bridge.PlayBgm(url); }, "PLAY_BGM", {{"url", url}}},
      {[&](auto& bridge) { bridge.StopBgm(); }, "STOP_BGM", ""},
  };
  H5AudioHostBridge& bridge = game::WechatH5Audio::CreateInstance(host_);
  // Creating the bridge already sends INIT with an empty argument, so the list is cleared before
  // each operation below.
  ASSERT_EQ(host_->calls.size(), 1u);
  EXPECT_EQ(host_->calls[0].method, "INIT");
  EXPECT_EQ(host_->calls[0].json, "");
  EXPECT_EQ(bridge.GetObject().Name(), "_ZELTO_H5_AUDIO");
  for (const Case& sample : cases) {
    SCOPED_TRACE(sample.method);
    host_->calls.clear();
    sample.operation(bridge);
    ASSERT_EQ(host_->calls.size(), 1u);
    EXPECT_EQ(host_->calls[0].method, sample.method);
    EXPECT_EQ(Payload(host_->calls[0].json), sample.payload);
  }
  EXPECT_EQ(bridge.GetVolume(url), 0.25f);
  EXPECT_EQ(bridge.GetCurrentTime(url), 1.5f);
  EXPECT_EQ(bridge.GetClipLength(url), 9.0f);
}

TEST_F(H5AudioHostBridgeTest, VivoAsksForTheCacheSizeWhereTheOthersAnswerAtOnce) {
  auto& wechat = game::WechatH5Audio::CreateInstance(host_);
  auto& oppo = game::OppoH5Audio::CreateInstance(host_);
  // The casts give both pointers the common base type, which the braced list needs to deduce its
  // element type.
  for (H5AudioHostBridge* bridge : {static_cast<H5AudioHostBridge*>(&wechat), static_cast<H5AudioHostBridge*>(&oppo)}) {
    std::optional<std::int64_t> size;
    host_->calls.clear();
    bridge->GetCacheSizeAsync([&](std::int64_t bytes) { size = bytes; });
    // The size comes from the host's direct query before the call returns, and nothing goes
    // through JS_CallMethod.
    EXPECT_EQ(size, 1234);
    EXPECT_TRUE(host_->calls.empty());
  }

  auto& vivo = game::VivoH5Audio::CreateInstance(host_);
  host_->calls.clear();
  bool answered = false;
  vivo.GetCacheSizeAsync([&](std::int64_t) { answered = true; });
  ASSERT_EQ(host_->calls.size(), 1u);
  EXPECT_EQ(host_->calls[0].method, "GET_CACHE_SIZE");
  EXPECT_EQ(host_->calls[0].json, "{}");
  vivo.OnGetCacheSizeCallBack(R"({"call_back_id": 1, "size": 99})");
  // Text that is not JSON must be taken without an exception. Neither of these two answers runs
  // the callback passed above.
  vivo.OnPreDownloadAudioFilesCallBack("not json");
  EXPECT_FALSE(answered);
}

TEST_F(H5AudioHostBridgeTest, TheFacadeChoosesByChannelAndHasNoHostOnThisBuild) {
  // The pointer form of dynamic_cast yields null for another type, so a wrong choice fails the
  // check instead of throwing.
  EXPECT_NE(dynamic_cast<game::ZeltoH5AudioLocal*>(&game::ZeltoH5Audio::Instance().Implementation()), nullptr);
  EXPECT_EQ(&game::ZeltoH5Audio::Instance(), &game::ZeltoH5Audio::Instance());
  try {
    game::ZeltoH5Audio::Instance().JS_GetVolume("a.mp3");
    // FAIL returns from the test and does not throw, so the handler below sees only what the host
    // call raised.
    FAIL() << "a host function answered";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "找不到：ZeltoH5Audio_GetVolume");
  }
}

TEST_F(H5AudioHostBridgeTest, AMiniGameChannelWithoutItsHostFailsWithTheHostFunctionsName) {
  testing_support::TestAssets assets;
  // The channel has to be in the config before the facade is first used, because the
  // implementation is chosen when the instance is created.
  assets.Write(std::string(game::AppConfigAsset::kResourceName) + ".json", R"({"CHANNEL": "WeChat"})");
  try {
    game::ZeltoH5Audio::Instance();
    FAIL() << "the bridge started without a host";
  } catch (const std::runtime_error& error) {
    // The error names the method-call function because creating the bridge sends INIT through it.
    EXPECT_STREQ(error.what(), "找不到：ZeltoH5Audio_CallMethod");
  }
  // The failed first attempt must not leave a usable instance behind: the next access throws as
  // well.
  EXPECT_THROW(game::ZeltoH5Audio::Instance().Play("a.mp3"), std::runtime_error);
}

}  // namespace
