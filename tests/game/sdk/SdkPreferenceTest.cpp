/*
 * Pins how the SDK preference record is filled from its JSON asset. The shipped asset must equal
 * the built-in defaults, a partial asset overrides just the keys it names, and an asset that
 * cannot be read leaves the defaults and one logged error. The loading tests compare the whole
 * record returned by Load, with a LogCapture opened before the call so that its count belongs to
 * that load. The closing tests cover the generated test account name, first as a function of
 * device and time, then as a value kept inside the record.
 */
#include "sdk/base/SdkPreference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

#include "engine/core/LogCapture.h"
#include "engine/platform/AssetText.h"
#include "engine/platform/Device.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace {

using game::SdkPreference;

const std::string kAssetPath(SdkPreference::kAssetPath);

TEST(SdkPreferenceTest, ShippedAssetSpellsOutEveryFieldAtItsDefault) {
  engine::LogCapture log;
  const SdkPreference shipped = SdkPreference::Load();
  // A failed load also returns the defaults, so the equality below would hold for a broken asset
  // too. The absence of errors is what shows that the asset was really read.
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
  EXPECT_EQ(shipped, SdkPreference{}) << "the shipped asset drifted from the defaults; they read:\n"
                                      << SdkPreference{}.ToJson();

  // A key left out of the asset keeps its default, which the record comparison cannot notice. The
  // raw text is therefore read again and its keys are compared.
  const auto text = engine::AssetText::Read(kAssetPath);
  ASSERT_TRUE(text);
  // Collects the top-level keys only. nlohmann::json iterates an object in sorted key order, so
  // the order of the keys in the asset does not matter.
  const auto keysOf = [](const nlohmann::json& json) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    return keys;
  };
  const auto shippedKeys = keysOf(nlohmann::json::parse(*text));
  const auto fieldKeys = keysOf(nlohmann::json::parse(SdkPreference{}.ToJson()));
  EXPECT_EQ(shippedKeys, fieldKeys) << "the asset should name every field, so a developer sees what to change";
}

TEST(SdkPreferenceTest, DefaultsThatAreMoreThanAFlag) {
  const SdkPreference defaults;
  // Compared as a number, so the stored value itself is fixed whatever the enumerators are called.
  EXPECT_EQ(static_cast<int>(defaults.ChannelName), -1);
  EXPECT_EQ(defaults.DeviceType, game::DeviceType::UnKnown);
  EXPECT_EQ(defaults.NetworkType, game::NetworkType::UnKnown);
  EXPECT_FALSE(defaults.deviceInfo);
  EXPECT_FALSE(defaults.RemoteConfig);
  EXPECT_FALSE(defaults.UseTestArea);
  EXPECT_TRUE(defaults.RequestSubscribeMessageSuccessParams.empty());
  EXPECT_EQ(defaults.LocalHostCloudArchiveServerSaveTime, 30);
  EXPECT_EQ(defaults.QuillApi_UserName, "");

  EXPECT_THAT(defaults.GameJson, testing::HasSubstr("\n")) << "laid out over several lines";
  // Parsing both sides ignores the exact spacing; the check above asks just for a line break
  // somewhere.
  EXPECT_EQ(nlohmann::json::parse(defaults.GameJson),
            nlohmann::json({{"matchVersion", "1.0.0.0"}, {"gameChannelCodeNo", "12345"}, {"debugFlag", true}}));

  // Flattened to pairs so that one comparison covers the values, the order and the gap: dataType
  // goes from 1 to 3 with no 2.
  std::vector<std::pair<std::int64_t, std::int64_t>> clubPairs;
  for (const auto& entry : defaults.GetWeChatGameClubDataReturnData) clubPairs.emplace_back(entry.dataType, entry.value);
  EXPECT_EQ(clubPairs, (std::vector<std::pair<std::int64_t, std::int64_t>>{
                           {1, 1711595137}, {3, 0}, {4, 100}, {5, 30}, {6, 10}, {7, 5}, {8, 20}, {9, 6}, {10, 600}}));
  // The size is asserted, not just expected, because the lines below index into the list.
  ASSERT_EQ(defaults.GetRankDataReturnData.size(), 2u);
  EXPECT_EQ(defaults.GetRankDataReturnData[1].userId, "2");
  EXPECT_EQ(defaults.GetRankDataReturnData[1].score, "1001");
  EXPECT_EQ(defaults.GetUpLoadRankDataReturnData, (game::UpScore{"1", "Level", "1", 1000, "other"}));
  ASSERT_EQ(defaults.CrossInfos.size(), 1u);
  EXPECT_EQ(defaults.CrossInfos[0].type, "icon");
  EXPECT_EQ(defaults.CrossInfos[0].weight, 100);
  EXPECT_FALSE(defaults.CrossInfos[0].isInstall);
}

TEST(SdkPreferenceTest, PartialAssetChangesOnlyTheKeysItNames) {
  testing_support::TestAssets assets;
  // The keys cover different ways of reading: a flag, enumerations given by name, a map with
  // enumeration values, an object naming one of its fields, a null and an empty list.
  assets.Write(kAssetPath, R"({
    "GetVideoFlag": false,
    "ChannelName": "Huawei",
    "NetworkType": "_4G",
    "RequestSubscribeMessageSuccessParams": {"tmpl-a": "ban", "tmpl-b": "accept"},
    "deviceInfo": {"GAID": "g-1"},
    "RemoteConfig": null,
    "GetRankDataReturnData": []
  })");
  SdkPreference expected;
  expected.GetVideoFlag = false;
  expected.ChannelName = game::ChannelName::Huawei;
  expected.NetworkType = game::NetworkType::_4G;
  expected.RequestSubscribeMessageSuccessParams = {{"tmpl-a", game::SubscribeMessageResult::ban},
                                                   {"tmpl-b", game::SubscribeMessageResult::accept}};
  // deviceInfo is unset by default. Naming one field creates the object, and its other fields stay
  // at their own defaults.
  expected.deviceInfo.emplace();
  expected.deviceInfo->GAID = "g-1";
  // An empty list replaces the two default entries. The null RemoteConfig, in contrast, needs no
  // line here because it leaves the field at its default.
  expected.GetRankDataReturnData.clear();

  engine::LogCapture log;
  EXPECT_EQ(SdkPreference::Load(), expected);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

TEST(SdkPreferenceTest, UnreadableAssetIsOneErrorNamingTheFileAndTheDefaultsApply) {
  struct Case {
    const char* name;
    const char* text;  // null: no file at all
    const char* fault;
  };
  // Two cases set GetVideoFlag before the fault, and the result must still equal the defaults: an
  // asset is taken whole or not at all.
  const Case cases[] = {
      {"truncated JSON", R"({"GetVideoFlag": false,)", "invalid JSON at byte"},
      {"not an object", "[true]", "a record must be a JSON object"},
      {"wrong value type", R"({"GetVideoFlag": false, "CountryIso": 7})", "CountryIso"},
      {"unknown enumeration name", R"({"DeviceType": "Phone"})", "no DeviceType is named \"Phone\""},
      {"missing file", nullptr, "is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Created anew for each case, so the missing-file case, which writes nothing, does not find
    // the text of the case before it.
    testing_support::TestAssets assets;
    if (c.text) assets.Write(kAssetPath, c.text);
    engine::LogCapture log;
    EXPECT_EQ(SdkPreference::Load(), SdkPreference{});
    // Counts lines of every level, so an extra warning fails as well, and it guards the indexing
    // below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr(kAssetPath));
    EXPECT_THAT(log.Lines()[0].text, testing::HasSubstr(c.fault));
  }
}

TEST(SdkPreferenceTest, GlobalIsNeverFilledWhileTheGameRuns) { EXPECT_EQ(SdkPreference::Global(), nullptr); }

TEST(SdkPreferenceTest, TestUserNameIsTheDeviceAndTheUtcTimeWithTheSecondsTwice) {
  // 2024-03-27 03:05:37 UTC.
  const auto utc = std::chrono::system_clock::from_time_t(1711508737) + std::chrono::milliseconds(900);
  // The extra 900 milliseconds are cut off, not rounded up: 03:05:37.9 gives 20240327030537, and
  // the seconds 37 follow once more.
  EXPECT_EQ(SdkPreference::TestUserName("dev-1", utc), "test_dev_dev-1_2024032703053737");
}

class SdkPreferenceAccountTest : public testing_support::EngineFixture {};

TEST_F(SdkPreferenceAccountTest, AccountIsMadeOnFirstAskAndThenKept) {
  SdkPreference preference;
  const std::string made = preference.GetQuillApiUserName();
  const std::string prefix = "test_dev_" + engine::Device::UniqueIdentifier() + "_";
  // Asserted because the text after the prefix is cut out by position below.
  ASSERT_EQ(made.substr(0, prefix.size()), prefix);
  const std::string time = made.substr(prefix.size());
  // Fourteen digits for year to second plus two for the repeat make 16. Positions 12 and 13 hold
  // the seconds, 14 and 15 their copy.
  EXPECT_EQ(time.size(), 16u) << made;
  EXPECT_TRUE(std::all_of(time.begin(), time.end(), [](unsigned char c) { return std::isdigit(c); })) << made;
  EXPECT_EQ(time.substr(12, 2), time.substr(14, 2)) << "the seconds, twice";
  // The first call stores the name in the record, so the second returns that text and does not
  // build one from a later time.
  EXPECT_EQ(preference.QuillApi_UserName, made);
  EXPECT_EQ(preference.GetQuillApiUserName(), made);

  // A name that is already set is returned as it stands, without the device or time pattern.
  preference.QuillApi_UserName = "chosen";
  EXPECT_EQ(preference.GetQuillApiUserName(), "chosen");
}

}  // namespace
