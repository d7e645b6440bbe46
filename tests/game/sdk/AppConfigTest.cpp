/*
 * Checks how the build configuration is read from its JSON asset, overridden from the environment
 * and printed without secrets. Tests write asset text through TestAssets, then read it either as a
 * whole through AppConfigAsset::Instance or by single values through AppConfig. The two differ on
 * failure: Instance returns null, while the AppConfig accessor throws. The last test checks the
 * tables that link enumeration values, names and numbers.
 */
#include "sdk/config/AppConfig.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>

#include "engine/core/LogCapture.h"
#include "sdk/config/ChannelName.h"
#include "support/ScopedEnv.h"
#include "support/TestAssets.h"

namespace {

using game::AppChannel;
using game::AppConfig;
using game::AppConfigAsset;
using game::BuildType;
using game::ChannelName;

const std::string kAssetPath = std::string(AppConfigAsset::kResourceName) + ".json";

// Shared by the shipped asset and an empty JSON object, so the file and the defaults in code are
// held to the same values.
void ExpectDefaults(const AppConfigAsset& asset) {
  EXPECT_EQ(asset.CHANNEL, AppChannel::Ost);
  EXPECT_EQ(asset.BUILD_TYPE, BuildType::Release);
  EXPECT_EQ(asset.VERSION, "1.0.0");
  EXPECT_EQ(asset.BUILD_DATE_TIME, "230830");
  // An id of -1 means that none has been set.
  for (int id : {asset.BYTE_DANCE_ANDROID_CHANNEL_ID, asset.DOUYIN_KSDK_CHANNEL_ID, asset.KUAISHOU_KSDK_CHANNEL_ID,
                 asset.HUAWEI_KSDK_CHANNEL_ID, asset.WX_KSDK_CHANNEL_ID, asset.VIVO_KSDK_CHANNEL_ID,
                 asset.OPPO_KSDK_CHANNEL_ID, asset.BILIBILI_KSDK_CHANNEL_ID}) {
    EXPECT_EQ(id, -1);
  }
  EXPECT_TRUE(asset.KUAISHOU_GE_IS_ON);
  EXPECT_FALSE(asset.HUAWEI_KUAIGAME_GE_IS_ON);
  EXPECT_EQ(asset.BYTE_DANCE_GE_VERSION, 0);
  EXPECT_EQ(asset.BILIBILI_GE_VERSION, 1);
}

TEST(AppConfigTest, ShippedAssetAndAnEmptyAssetBothDescribeTheDefaultOstReleaseBuild) {
  const auto shipped = AppConfigAsset::Instance();
  ASSERT_NE(shipped, nullptr);
  ExpectDefaults(*shipped);
  // Covers the fields ExpectDefaults does not list. A secret filled in on one side only would
  // still show, because an empty one prints as empty and not as redacted.
  EXPECT_EQ(shipped->ToRedactedString(), AppConfigAsset{}.ToRedactedString())
      << "the shipped asset drifted from the defaults";

  // The shipped asset is read first; from here on the test's own text takes its place.
  testing_support::TestAssets assets;
  assets.Write(kAssetPath, "{}");
  ExpectDefaults(*AppConfigAsset::Instance());
  EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Ost);
  EXPECT_EQ(AppConfig::VERSION(), "1.0.0");
}

// The second write must be visible at once, so a value cached from the first read would fail here.
TEST(AppConfigTest, EveryReadSeesTheAssetAsItIsNow) {
  testing_support::TestAssets assets;
  assets.Write(kAssetPath, R"({"CHANNEL": "Google", "WX_KSDK_CHANNEL_ID": 7})");
  EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::Google);
  EXPECT_EQ(AppConfig::WX_KSDK_CHANNEL_ID(), 7);
  assets.Write(kAssetPath, R"({"CHANNEL": "IOS_Vrug_Sea", "BUILD_TYPE": "Beta"})");
  EXPECT_EQ(AppConfig::CHANNEL(), AppChannel::IOS_Vrug_Sea);
  EXPECT_EQ(AppConfig::BUILD_TYPE(), BuildType::Beta);
}

// Each fault must give a null asset, a log line that helps to find the cause, and an exception
// from the accessor. A wrong type is reported with the name of its field, an unknown channel with
// the text that was not recognised.
TEST(AppConfigTest, MissingOrFaultyAssetGivesNoConfigurationAndSaysWhy) {
  testing_support::TestAssets assets;
  struct Case {
    const char* name;
    const char* text;  // nullptr: no asset at all
    const char* logPart;
  };
  const Case cases[] = {
      {"missing", nullptr, "is missing"},
      {"not JSON", "{\"CHANNEL\": ", "invalid JSON at byte"},
      {"not an object", "[1, 2]", "must be a JSON object"},
      {"wrong type", R"({"OPPO_KSDK_CHANNEL_ID": "seven"})", "OPPO_KSDK_CHANNEL_ID"},
      {"unknown channel", R"({"CHANNEL": "Moon"})", "no AppChannel is named \"Moon\""},
      {"channel as a number", R"({"CHANNEL": 1})", "CHANNEL"},
  };
  for (const Case& fault : cases) {
    SCOPED_TRACE(fault.name);
    if (fault.text) {
      assets.Write(kAssetPath, fault.text);
    } else {
      assets.Remove(kAssetPath);
    }
    // A new capture for each case, so a message from an earlier fault cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_EQ(AppConfigAsset::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(fault.logPart));
    EXPECT_THROW(AppConfig::CHANNEL(), std::runtime_error);
  }
}

TEST(AppConfigTest, SecretsComeFromTheEnvironmentAndNeverShowInPrintsOrLogs) {
  testing_support::TestAssets assets;
  // Captures from before the first read to the end of the test, so the log check at the bottom
  // covers both the good and the broken asset.
  engine::LogCapture log;
  assets.Write(kAssetPath,
               R"({"BYTE_DANCE_GE_ACCESS_TOKEN": "asset-token-4242", "BILIBILI_GE_ACCESS_TOKEN": "bili-77"})");
  setenv("SNACKROLL_BYTE_DANCE_GE_AES_KEY", "env-aes-9191", 1);
  const auto asset = AppConfigAsset::Instance();
  // Removed straight after the read and before the first ASSERT, which could return early and
  // leave the variable set for later tests. The asset already holds its own copy of the value.
  unsetenv("SNACKROLL_BYTE_DANCE_GE_AES_KEY");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(asset->BYTE_DANCE_GE_ACCESS_TOKEN, "asset-token-4242");
  EXPECT_EQ(asset->BYTE_DANCE_GE_AES_KEY, "env-aes-9191");

  const std::string printed = asset->ToRedactedString();
  EXPECT_NE(printed.find("\"BYTE_DANCE_GE_AES_KEY\":\"<redacted>\""), std::string::npos) << printed;
  EXPECT_NE(printed.find("\"KUAISHOU_GE_ACCESS_TOKEN\":\"\""), std::string::npos)
      << "an empty secret has nothing to hide";

  // A syntax error inside a secret must not echo it, as the JSON parser's own message would.
  assets.Write(kAssetPath, R"({"BYTE_DANCE_GE_ACCESS_TOKEN": "asset-token-4242\q"})");
  EXPECT_EQ(AppConfigAsset::Instance(), nullptr);
  // One of these came from the environment and two from the asset, and neither the printed text
  // nor the log may contain them.
  for (const char* secret : {"asset-token-4242", "env-aes-9191", "bili-77"}) {
    EXPECT_EQ(printed.find(secret), std::string::npos) << secret;
    EXPECT_EQ(log.Count(secret), 0) << secret;
  }
}

// Covers three situations: a variable that overrides the asset's host, one that supplies a host
// the asset lacks, and a host with no variable set. ScopedEnv keeps the variables in place until
// the test ends.
TEST(AppConfigTest, ServerHostsMayComeFromTheEnvironment) {
  testing_support::TestAssets assets;
  assets.Write(kAssetPath, R"({"APP_SERVER_HOST": "https://asset.example", "OLD_SERVER_HOST": "https://old.example"})");
  const testing_support::ScopedEnv app("SNACKROLL_APP_SERVER_HOST", "http://127.0.0.1:8080");
  const testing_support::ScopedEnv mini("SNACKROLL_MINI_GAME_SERVER_HOST", "http://127.0.0.1:8081");
  EXPECT_EQ(AppConfig::APP_SERVER_HOST(), "http://127.0.0.1:8080");
  EXPECT_EQ(AppConfig::MINI_GAME_SERVER_HOST(), "http://127.0.0.1:8081");
  EXPECT_EQ(AppConfig::OLD_SERVER_HOST(), "https://old.example") << "an unset variable leaves the asset's value";
}

// The sizes catch an entry that was added or lost, and the single lookups fix a few numbers. A
// number that is not in a table gives nullopt and not a default value.
TEST(AppConfigTest, EnumerationTablesHoldExactlyTheFixedValues) {
  EXPECT_EQ(game::AppChannelNames.Size(), 26u);
  EXPECT_EQ(game::ChannelNames.Size(), 56u);
  EXPECT_EQ(game::BuildTypeNames.Size(), 5u);
  EXPECT_EQ(game::AppChannelNames.FromValue(11), AppChannel::RexaGoogle);
  EXPECT_EQ(game::AppChannelNames.FromValue(0), std::nullopt);
  EXPECT_EQ(game::ChannelNames.FromValue(1182), ChannelName::HuaWei_Sea);
  EXPECT_EQ(game::ChannelNames.FromValue(2031), std::nullopt);
  EXPECT_EQ(game::ToString(ChannelName::_233LeYuan), "_233LeYuan");
  EXPECT_EQ(game::ToString(BuildType::RC), "RC");

  // Collects the numbers seen so far; insert reports false for a repeat, which would make a lookup
  // by number ambiguous.
  std::set<int> values;
  for (const auto& [channel, name] : game::ChannelNames.Entries()) {
    EXPECT_EQ(game::ChannelNames.FromName(name), channel) << name;
    EXPECT_TRUE(values.insert(static_cast<int>(channel)).second) << name << " shares its number";
  }
  for (const auto& [channel, name] : game::AppChannelNames.Entries()) {
    EXPECT_EQ(game::AppChannelNames.FromName(name), channel);
  }
}

}  // namespace
