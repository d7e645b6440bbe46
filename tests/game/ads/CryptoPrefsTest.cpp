/*
 * Covers the encrypted integer store and the analytics events that use it to remember what was
 * already sent. Values go in through CryptoPrefs and are checked twice, by reading them back and
 * by looking at the raw Prefs entries. The cipher settings are static and shared by the tests, so
 * the fixture puts the defaults back after each one.
 */
#include "ads/CryptoPrefs.h"

#include <gtest/gtest.h>

#include "ads/TumblyAnalyticsManager.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

using engine::Prefs;

class CryptoPrefsTest : public support::FreshProfile {
 protected:
  ~CryptoPrefsTest() override { CryptoPrefs::UseSettings(CryptoSettings{}); }

  // std::get throws if an entry is not a string, so the dump also shows that integers are stored
  // as text.
  static std::string StoreDump() {
    std::string dump;
    for (const auto& entry : Prefs::All()) dump += entry.key + "=" + std::get<std::string>(entry.value) + "\n";
    return dump;
  }
};

TEST_F(CryptoPrefsTest, IntegersRoundTripWithNeitherKeyNorValueInClear) {
  EXPECT_EQ(CryptoPrefs::GetInt("NotificationFlg", 5), 5);
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  for (const int value : {0, 1, -2147483647 - 1, 123456789}) {
    CryptoPrefs::SetInt("NotificationFlg", value);
    EXPECT_EQ(CryptoPrefs::GetInt("NotificationFlg", 5), value);
  }
  const std::string dump = StoreDump();
  EXPECT_EQ(dump.find("NotificationFlg"), std::string::npos);
  EXPECT_EQ(dump.find("123456789"), std::string::npos);
  // The hash of a name is stable, so the four writes replace one another and leave a single entry.
  ASSERT_EQ(Prefs::All().size(), 1u);
  EXPECT_EQ(Prefs::All()[0].key, CryptoPrefs::HashedKey("NotificationFlg"));
  EXPECT_EQ(CryptoPrefs::HashedKey(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST_F(CryptoPrefsTest, AnotherKeyCannotReadTheEntryAndSaysSo) {
  CryptoPrefs::SetInt("NotificationFlg", 1);
  // 64 hex digits make a 32-byte key. The entry's name does not depend on the key, so the old
  // entry is still found but cannot be decrypted: one error is logged and the default 7 comes
  // back.
  CryptoPrefs::UseSettings({"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff",
                            "ffeeddccbbaa99887766554433221100"});
  engine::LogCapture log;
  EXPECT_EQ(CryptoPrefs::GetInt("NotificationFlg", 7), 7);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
  CryptoPrefs::SetInt("NotificationFlg", 3);  // AES-256 works as well
  EXPECT_EQ(CryptoPrefs::GetInt("NotificationFlg", 7), 3);
}

TEST_F(CryptoPrefsTest, MalformedSettingsAreRejected) {
  // One half of each pair is valid, so the exception must come from the other: a key of only two
  // bytes, then an IV of the right length whose characters are not hex digits.
  EXPECT_THROW(CryptoPrefs::UseSettings({"abcd", CryptoSettings::DefaultIvHex}), std::invalid_argument);
  EXPECT_THROW(CryptoPrefs::UseSettings({CryptoSettings::DefaultKeyHex, std::string(32, 'z')}), std::invalid_argument);
}

TEST_F(CryptoPrefsTest, DesignEventsAreRememberedOnlyWhenFirstTimeOnly) {
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, "Stage", "enter", "3");
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, "Stage", "enter", "3");
  EXPECT_TRUE(Prefs::All().empty());

  engine::LogCapture log;
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, "Basic", "pre_start", "pre_start", true);
  // The parts joined by colons form the stored name, and 1 marks the event as sent. The first
  // report is silent, and the repeat is noticed by finding this mark.
  EXPECT_EQ(CryptoPrefs::GetInt("Basic:pre_start:pre_start"), 1);
  EXPECT_TRUE(log.Lines().empty());
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, "Basic", "pre_start", "pre_start", true);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "Basic:pre_start:pre_start  not first ");

  TumblyAnalyticsManager::DesignEvent(TumblyLogType::GA, "Ad", "click", "Next", true, "x");
  EXPECT_TRUE(CryptoPrefs::HasKey("Ad:click:Next:x"));
}

}  // namespace
}  // namespace game
