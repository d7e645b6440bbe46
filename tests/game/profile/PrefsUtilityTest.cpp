/*
 * Checks how typed values turn into stored text or numbers and come back. The tests save and load
 * through PrefsUtility; where the stored form matters they read it raw with Prefs::GetString or
 * plant their own text with Prefs::SetString. A changed format therefore fails here even if saving
 * and loading still agree with each other.
 */
#include "profile/PrefsUtility.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

using engine::Prefs;

class PrefsUtilityTest : public support::FreshProfile {};

TEST_F(PrefsUtilityTest, AbsentKeysYieldTheDefaultAndPresentOnesTheStoredValue) {
  EXPECT_EQ(PrefsUtility::Load("i", 7), 7);
  EXPECT_FLOAT_EQ(PrefsUtility::Load("f", 2.5f), 2.5f);
  EXPECT_EQ(PrefsUtility::Load("s", "fallback"), "fallback");
  EXPECT_EQ(PrefsUtility::Load("d", Decimal(1.25L)), Decimal(1.25L));

  // Zero and the empty string count as stored values, so Load has to go by whether the key exists;
  // judging by the value would hand back 7, 2.5 or "fallback" here.
  PrefsUtility::Save("i", 0);
  PrefsUtility::Save("f", 0.0f);
  PrefsUtility::Save("s", "");
  PrefsUtility::Save("d", Decimal(-0.1L));
  EXPECT_EQ(PrefsUtility::Load("i", 7), 0);
  EXPECT_FLOAT_EQ(PrefsUtility::Load("f", 2.5f), 0.0f);
  EXPECT_EQ(PrefsUtility::Load("s", "fallback"), "");
  EXPECT_EQ(PrefsUtility::Load("d", Decimal(1.25L)), Decimal(-0.1L));
  EXPECT_EQ(Prefs::GetString("d"), "-0.1");
}

TEST_F(PrefsUtilityTest, FlagTextIsTheKeyForTrueAndEmptyForFalse) {
  PrefsUtility::Save("IS_MUTE_KEY", true);
  EXPECT_EQ(Prefs::GetString("IS_MUTE_KEY"), "IS_MUTE_KEY");
  EXPECT_TRUE(PrefsUtility::Load("IS_MUTE_KEY", false));

  PrefsUtility::Save("IS_MUTE_KEY", false);
  EXPECT_EQ(Prefs::GetString("IS_MUTE_KEY"), "");
  EXPECT_FALSE(PrefsUtility::Load("IS_MUTE_KEY", true));

  Prefs::SetString("IS_MUTE_KEY", "anything");
  EXPECT_TRUE(PrefsUtility::Load("IS_MUTE_KEY", false));
  EXPECT_TRUE(PrefsUtility::Load("ABSENT", true));
}

TEST_F(PrefsUtilityTest, MissingListsAndDictionariesLoadEmpty) {
  EXPECT_TRUE((PrefsUtility::LoadDict<std::string, int>("HIGH_SCORE_KEY").empty()));
  EXPECT_TRUE(PrefsUtility::LoadList<int>("LIST").empty());
}

TEST_F(PrefsUtilityTest, ListsAndDictionariesRoundTripThroughPaddedBase64) {
  const std::vector<std::string> words = {"a", "", "日本語"};
  const std::map<std::string, int> scores = {{"1", 42}, {"2", -3}};
  const std::map<int, std::vector<bool>> nested = {{5, {true, false}}, {-1, {}}};
  PrefsUtility::SaveList("words", words);
  PrefsUtility::SaveDict("scores", scores);
  PrefsUtility::SaveDict("nested", nested);
  EXPECT_EQ(PrefsUtility::LoadList<std::string>("words"), words);
  EXPECT_EQ((PrefsUtility::LoadDict<std::string, int>("scores")), scores);
  EXPECT_EQ((PrefsUtility::LoadDict<int, std::vector<bool>>("nested")), nested);

  // 256 bytes of buffer, zero tail included, are 344 Base64 characters.
  EXPECT_EQ(Prefs::GetString("scores").size(), 344u);
  // An empty map still fills the 256-byte buffer: 86 groups of three bytes, the last one padded,
  // give 86 * 4 = 344 characters.
  const std::string empty = PrefsUtility::Serialize(std::map<std::string, int>{});
  EXPECT_EQ(empty.size(), 344u);
  EXPECT_TRUE((PrefsUtility::Deserialize<std::map<std::string, int>>(empty).empty()));
}

TEST_F(PrefsUtilityTest, LargeValuesGrowTheBuffer) {
  const std::vector<int> many(100, 7);
  const std::string text = PrefsUtility::Serialize(many);
  EXPECT_EQ(text.size(), 684u);  // Base64 of 512 bytes
  EXPECT_EQ(PrefsUtility::Deserialize<std::vector<int>>(text), many);
}

TEST_F(PrefsUtilityTest, BadStoredTextThrowsToTheCaller) {
  const std::string list = PrefsUtility::Serialize(std::vector<int>{1, 2});
  std::string damagedTail = list;
  // The text ends in "==", so this character sits in the last full group, where zero bytes encode
  // as 'A'. 'Q' is still valid Base64 but makes one tail byte nonzero, and the reader must notice
  // that.
  damagedTail[damagedTail.size() - 6] = 'Q';
  // In the truncated row, twelve characters are three whole Base64 groups, so it decodes to 9
  // bytes and has to fail on its content.
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"not Base64", "@@@@"},
      {"Base64 of the wrong length", "QUJD="},
      {"empty", ""},
      {"not a serialised value", "QUJDRA=="},
      {"another type", list},
      {"a damaged zero tail", damagedTail},
      {"truncated data", list.substr(0, 12)},
  };
  for (const auto& c : cases) {
    Prefs::SetString("HIGH_SCORE_KEY", c.text);
    EXPECT_THROW((PrefsUtility::LoadDict<std::string, int>("HIGH_SCORE_KEY")), std::invalid_argument) << c.what;
  }
  // The number must take up the whole text; a parser that stops at the first bad character would
  // accept 12.
  Prefs::SetString("when", "12a");
  EXPECT_THROW(PrefsUtility::Load("when", DateTime(0, DateTime::Kind::Utc)), std::invalid_argument);
  Prefs::SetString("amount", "1,5");
  EXPECT_THROW(PrefsUtility::Load("amount", Decimal()), std::invalid_argument);
}

TEST_F(PrefsUtilityTest, DateTimesOfEachKindRoundTrip) {
  const DateTime utc = DateTime::FromParts(2024, 2, 29, 23, 59, 59, DateTime::Kind::Utc);
  const DateTime unspecified(12345, DateTime::Kind::Unspecified);
  const DateTime local = DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local);
  for (const DateTime& value : {utc, unspecified, local}) {
    PrefsUtility::Save("when", value);
    EXPECT_EQ(PrefsUtility::Load("when", DateTime(0, DateTime::Kind::Utc)), value) << value.ToIsoText();
  }
  PrefsUtility::Save("when", utc);
  // A UTC time keeps its ticks in the low 62 bits with bit 62 as its kind mark, and is stored as
  // decimal text.
  EXPECT_EQ(Prefs::GetString("when"), std::to_string(utc.Ticks() | (std::int64_t{1} << 62)));
}

TEST_F(PrefsUtilityTest, LocalDateTimesAreStoredAsTheUtcInstantAndNegative) {
  const DateTime local = DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local);
  PrefsUtility::Save("when", local);
  // 16:32 at UTC+9 is 07:32 UTC. The sign bit marks the local kind, so the ticks can be compared
  // only after masking the low 62 bits.
  const std::int64_t packed = std::stoll(Prefs::GetString("when"));
  EXPECT_LT(packed, 0);
  const std::int64_t utcTicks = DateTime::FromParts(2000, 1, 1, 7, 32, 0, DateTime::Kind::Utc).Ticks();
  EXPECT_EQ(packed & ((std::int64_t{1} << 62) - 1), utcTicks);
}

TEST_F(PrefsUtilityTest, ALocalTimeComesBackAsTheSameInstantInTheNewTimeZone) {
  PrefsUtility::Save("when", DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local));  // UTC+9
  DateTime::SetLocalOffsetSource([](std::int64_t) { return -5 * 3600 * DateTime::TicksPerSecond; });
  // The stored instant is 07:32 UTC, and at UTC-5 that reads as 02:32.
  const DateTime loaded = PrefsUtility::Load("when", DateTime(0, DateTime::Kind::Utc));
  EXPECT_EQ(loaded, DateTime::FromParts(2000, 1, 1, 2, 32, 0, DateTime::Kind::Local));
}

TEST_F(PrefsUtilityTest, ALocalTimeJustAfterYearOneWrapsBy2To62AndBack) {
  const DateTime early(3600 * DateTime::TicksPerSecond, DateTime::Kind::Local);  // 01:00 at UTC+9
  const std::int64_t packed = early.ToBinary();
  // One o'clock less nine hours lies eight hours before tick 0. The 62-bit field can't hold a
  // negative count, so it wraps to 2^62 minus eight hours, and FromBinary must take such a high
  // value as negative.
  const std::int64_t utcTicks = (std::int64_t{1} << 62) - 8 * 3600 * DateTime::TicksPerSecond;
  EXPECT_EQ(packed & ((std::int64_t{1} << 62) - 1), utcTicks);
  EXPECT_EQ(DateTime::FromBinary(packed), early);
}

}  // namespace
}  // namespace game
