/*
 * Checks the JSON form of the SDK's small data records and of the property bag used for tracking.
 * A template helper writes a record, compares its exact set of keys and reads it back, so a
 * renamed, dropped or added field fails. Further tests cover reading nulls, absent keys and wrong
 * types, where bad input must surface as XJsonError, and turning a KVItems bag into tracking data
 * or JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sdk/http/XJson.h"
#include "sdk/records/CrossInfo.h"
#include "sdk/records/DeviceInfo.h"
#include "sdk/records/GameClubDataByType.h"
#include "sdk/records/ImRankData.h"
#include "sdk/records/ImRankListInfo.h"
#include "sdk/records/KVItems.h"
#include "sdk/records/RankData.h"
#include "sdk/records/RankResponseInfo.h"
#include "sdk/records/ShareTaskDetailInfo.h"
#include "sdk/records/SnapshotPlayerInfo.h"
#include "sdk/records/UpScore.h"

namespace {

using namespace game;

// The expected keys come by value because they are sorted here, which lets callers list them in
// any order. The record needs operator== for the final comparison.
template <typename Record>
void ExpectRoundTrip(const Record& record, std::vector<std::string> keys) {
  const std::string text = XJson::ToJson(record);
  const nlohmann::json json = nlohmann::json::parse(text);
  std::vector<std::string> written;
  for (const auto& [key, value] : json.items()) written.push_back(key);
  // The parsed object yields its keys in byte order, capitals first, and std::sort gives the same
  // order: GAID comes before availRuntimeMemory, and gaid after it.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(written, keys) << text;
  EXPECT_EQ(XJson::FromJson<Record>(text), record) << text;
}

TEST(SdkRecordsTest, EveryRecordRoundTripsWithItsFieldNamesAsKeys) {
  // GAID and gaid are two fields that differ only in case. Their different values make a mix-up
  // visible.
  ExpectRoundTrip(DeviceInfo{"ad-id", "other-id", 512.5, "4096", "1.2.3", 123, "com.snack.roll", "ab:cd", "JP"},
                  {"GAID", "gaid", "availRuntimeMemory", "systemRuntimeMemory", "gameVersion", "gameCode",
                   "gamePackage", "gameSHA1", "country"});
  ExpectRoundTrip(RankingInfo{"r1", "weekly", "g", 50}, {"rankId", "rankCategory", "groupId", "maxRank"});
  ExpectRoundTrip(RankResponseInfo{"u1", "990", "r1", "x"}, {"userId", "score", "rankId", "extra"});
  ExpectRoundTrip(UpScore{"r1", "weekly", "g", 77, "x"}, {"rankId", "rankCategory", "groupId", "score", "extra"});
  ExpectRoundTrip(ImRankData{2, "88", 1, "z", "x"}, {"dataType", "value", "priority", "zoneId", "extra"});
  ExpectRoundTrip(ImRankListInfo{"day", 0, "friend", "pts", "Best", "z"},
                  {"rankType", "dataType", "relationType", "suffix", "rankTitle", "zoneId"});
  ExpectRoundTrip(CrossInfo{"icon", "Other", "com.other", "https://img/x.png", "fun", 3, true},
                  {"type", "name", "package", "pic", "desc", "weight", "isInstall"});
  // 5,000,000,000 does not fit in 32 bits, so the round trip fails if the value is narrowed on the
  // way.
  ExpectRoundTrip(GameClubDataByType{4, 5'000'000'000}, {"dataType", "value"});
  ExpectRoundTrip(ShareTaskDetailInfo{"u2", "e"}, {"uid", "ext"});
  ExpectRoundTrip(SnapshotPlayerInfo{"p1", "Mika"}, {"playerId", "playerName"});
}

TEST(SdkRecordsTest, HostNullsAndMissingKeysKeepDefaultsButWrongTypesAreNamed) {
  // The null GAID and the absent country both keep their defaults, and the unknown key is passed
  // over even though it holds a list.
  const auto info = XJson::FromJson<DeviceInfo>(R"({"GAID": null, "gameCode": 9, "unknownKey": [1]})");
  EXPECT_EQ(info.GAID, "");
  EXPECT_EQ(info.gameCode, 9);
  EXPECT_EQ(info.country, "");

  // Caught by hand instead of with EXPECT_THROW because the message must name the field at fault.
  try {
    XJson::FromJson<CrossInfo>(R"({"weight": "heavy"})");
    FAIL() << "a text weight must not read";
  } catch (const XJsonError& error) {
    EXPECT_NE(std::string(error.what()).find("weight"), std::string::npos) << error.what();
  }
  // Valid JSON of the wrong shape and JSON that is cut short give the same exception type, so a
  // caller needs one handler.
  EXPECT_THROW(XJson::FromJson<CrossInfo>("[]"), XJsonError);
  EXPECT_THROW(XJson::FromJson<CrossInfo>("{\"type\": "), XJsonError);
}

TEST(SdkRecordsTest, TrackDataTurnsNothingIntoOneAndBoolsIntoTextAndKeepsTheRest) {
  // Null becomes the integer 1 and bools become the texts "true" and "false". Numbers keep their
  // own type, float, double, 32-bit or 64-bit, and text is unchanged.
  const KVItems items = {{"none", nullptr},
                         {"flag", true},
                         {"ratio", 2.5f},
                         {"name", "bear"},
                         {"off", false},
                         {"count", 3},
                         {"big", std::int64_t{1} << 40},
                         {"exact", 0.125}};
  const TrackDictionary data = KVItemsExtension::ToTrackDictionaryData(items);
  const TrackDictionary expected = {{"none", std::int32_t{1}},
                                    {"flag", std::string("true")},
                                    {"ratio", 2.5f},
                                    {"name", std::string("bear")},
                                    {"off", std::string("false")},
                                    {"count", 3},
                                    {"big", std::int64_t{1} << 40},
                                    {"exact", 0.125}};
  EXPECT_EQ(data, expected);
}

TEST(SdkRecordsTest, PropertyBagKeepsOrderRefusesRepeatedKeysAndTravelsAsAnObject) {
  KVItems items;
  items.Add("stage", 12);
  items.Add("skin", "panda");
  // A repeated key throws instead of overwriting the first value, so code that fills a bag must
  // add each key once.
  EXPECT_THROW(items.Add("stage", 13), std::invalid_argument);
  EXPECT_EQ(items.begin()->first, "stage");

  items.Add("big", std::int64_t{1} << 40);
  items.Add("none", nullptr);
  // JSON has one number type, so reading has to choose the width again: 12 must come back as an
  // int and 2 to the power 40 as a 64-bit value.
  const auto back = XJson::FromJson<KVItems>(XJson::ToJson(items));
  EXPECT_EQ(*back.Find("stage"), KVValue(12));
  EXPECT_EQ(*back.Find("big"), KVValue(std::int64_t{1} << 40));
  EXPECT_EQ(*back.Find("none"), KVValue(nullptr));
  // A bag holds single values, so a list inside the object is refused and not skipped.
  EXPECT_THROW(XJson::FromJson<KVItems>(R"({"list": [1, 2]})"), XJsonError);
}

}  // namespace
