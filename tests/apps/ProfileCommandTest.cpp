/*
 * Exercises the `profile` and `prefs` commands of the built program on one temporary data folder.
 * Every command is a process of its own, so a value that one run sets and another shows must have
 * gone through the store. `profile` speaks in property names and typed values, `prefs` in raw
 * keys, and the tests compare both views of the same data. Refusals must give status 2 and leave
 * the stored values as they were.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/platform/InstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

using testing_support::RunSnackroll;

class ProfileCommandTest : public ::testing::Test {
 protected:
  testing_support::TempDir data;
  std::string Dir() const { return data.Path().string(); }
  nlohmann::json Show() {
    const auto shown = RunSnackroll({"profile", "show", "--data-dir", Dir()});
    EXPECT_EQ(shown.status, 0) << shown.err;
    return nlohmann::json::parse(shown.out);
  }
};

TEST_F(ProfileCommandTest, ShowsDefaultsOfANewPlayer) {
  const nlohmann::json profile = Show();
  EXPECT_EQ(profile["Stage"], 1);
  EXPECT_EQ(profile["StageShowBonus"], 6);
  EXPECT_EQ(profile["UnlockCharaPrice"], 120);
  EXPECT_EQ(profile["IsVibrate"], true);
  EXPECT_EQ(profile["ABTestPattern"], "default");
}

TEST_F(ProfileCommandTest, SetPersistsWriteThroughAndCachedProperties) {
  // --data-dir stands before the command here and after it in the next two calls; both places have
  // to work.
  ASSERT_EQ(RunSnackroll({"--data-dir", Dir(), "profile", "set", "Coins", "37"}).status, 0);
  ASSERT_EQ(RunSnackroll({"profile", "set", "IsMute", "true", "--data-dir", Dir()}).status, 0);
  ASSERT_EQ(RunSnackroll({"profile", "set", "PlayCount", "4", "--data-dir", Dir()}).status, 0);
  const nlohmann::json profile = Show();
  EXPECT_EQ(profile["Coins"], 37);
  EXPECT_EQ(profile["IsMute"], true);
  EXPECT_EQ(profile["PlayCount"], 4);

  const auto dumped = RunSnackroll({"prefs", "dump", "--data-dir", Dir()});
  ASSERT_EQ(dumped.status, 0) << dumped.err;
  const nlohmann::json raw = nlohmann::json::parse(dumped.out);
  EXPECT_EQ(raw["KEY_COIN_AMOUNT"], 37);
  // A true IsMute is stored as the name of its own key, not as true or 1. Code that reads the raw
  // store has to know this, while `profile show` turns it back into a boolean.
  EXPECT_EQ(raw["IS_MUTE_KEY"], "IS_MUTE_KEY");
}

TEST_F(ProfileCommandTest, BadInputIsRefusedAndWritesNothing) {
  // A known value that differs from the default is stored first, so that the last check can tell
  // an untouched store from one that was reset.
  ASSERT_EQ(RunSnackroll({"profile", "set", "Coins", "5", "--data-dir", Dir()}).status, 0);
  const std::vector<std::vector<std::string>> refused = {
      {"profile", "set", "Coins", "five"},
      {"profile", "set", "NoSuchProperty", "1"},
      {"profile", "set", "Coins"},
      {"profile", "explode"},
      {"prefs", "load"},
  };
  // The loop takes a copy because the data folder is added to each list and the table is const.
  // The addition also makes arguments[2] valid for the rows with two words, where it is
  // "--data-dir".
  for (auto arguments : refused) {
    arguments.insert(arguments.end(), {"--data-dir", Dir()});
    const auto result = RunSnackroll(arguments);
    EXPECT_EQ(result.status, 2) << arguments[2];
    EXPECT_FALSE(result.err.empty());
  }
  EXPECT_EQ(Show()["Coins"], 5);
}

TEST_F(ProfileCommandTest, PrefsSetWritesAKeyWithTheTypeTheProfileStoresItAs) {
  // The expected value is held as json, so whole numbers, fractions, booleans and text fit in one
  // table and are compared by type as well as by value.
  struct Case {
    const char* key;
    const char* value;
    const char* property;  // as profile show reads it back, or "" for a key outside the profile's properties
    nlohmann::json shown;
  };
  const Case cases[] = {
      {"KEY_COIN_AMOUNT", "500", "Coins", 500},
      {"KEY_UNLOCK_CHARA_PRICE", "156", "UnlockCharaPrice", 156},
      {"KEY_DIE_EAT_VALUE", "0.5", "DieEatValue", 0.5},
      {"IS_MUTE_BGM_KEY", "true", "IsMuteBGM", true},
      {"PLAY_COUNT_KEY", "3", "PlayCount", 3},
      {"KEY_ABTEST_PATTERN", "b", "ABTestPattern", "b"},
      {"KEY_CHARA_SKIN_5_UNLOCKED", "1", "", 1},
  };
  // All the keys are written before anything is read, so a write that disturbed an earlier key
  // would show up in the checks below.
  for (const Case& sample : cases) {
    const auto set = RunSnackroll({"prefs", "set", sample.key, sample.value, "--data-dir", Dir()});
    EXPECT_EQ(set.status, 0) << sample.key << ": " << set.err;
  }
  const nlohmann::json profile = Show();
  const auto dumped = RunSnackroll({"prefs", "dump", "--data-dir", Dir()});
  const nlohmann::json raw = nlohmann::json::parse(dumped.out);
  for (const Case& sample : cases) {
    // A key without a property cannot be looked up in the profile; the raw dump below covers it.
    if (*sample.property != '\0') {
      EXPECT_EQ(profile[sample.property], sample.shown) << sample.key;
    }
  }
  EXPECT_EQ(raw["KEY_CHARA_SKIN_5_UNLOCKED"], 1) << "stored as an integer";
  EXPECT_EQ(raw["KEY_DIE_EAT_VALUE"], 0.5) << "stored as a float";
}

TEST_F(ProfileCommandTest, PrefsSetRefusesUnknownKeysAndMistypedValuesWithOneLine) {
  ASSERT_EQ(RunSnackroll({"prefs", "set", "KEY_COIN_AMOUNT", "5", "--data-dir", Dir()}).status, 0);
  // The whole dump is kept as text, so the comparison at the end notices a new key as well as a
  // changed value.
  const auto before = RunSnackroll({"prefs", "dump", "--data-dir", Dir()}).out;
  // Values of the wrong type stand beside unknown keys. Skin 27 is refused although skin 5 is
  // accepted elsewhere, and Coins is refused because it is a property name and not a key.
  const std::vector<std::vector<std::string>> refused = {
      {"prefs", "set", "KEY_COIN_AMOUNT", "lots"},
      {"prefs", "set", "KEY_DIE_EAT_VALUE", "half"},
      {"prefs", "set", "IS_MUTE_BGM_KEY", "maybe"},
      {"prefs", "set", "KEY_CHARA_SKIN_27_UNLOCKED", "1"},
      {"prefs", "set", "KEY_CHARA_SKIN_3_UNLOCKED", "yes"},
      {"prefs", "set", "KEY_NO_SUCH_THING", "1"},
      {"prefs", "set", "Coins", "1"},
      {"prefs", "set", "KEY_COIN_AMOUNT"},
  };
  for (auto arguments : refused) {
    arguments.insert(arguments.end(), {"--data-dir", Dir()});
    const auto result = RunSnackroll(arguments);
    EXPECT_EQ(result.status, 2) << arguments[2];
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
  EXPECT_EQ(RunSnackroll({"prefs", "dump", "--data-dir", Dir()}).out, before);
}

TEST_F(ProfileCommandTest, ResetGoesBackToANewPlayer) {
  // Stage 9 is stored first, since a new profile already shows 1 and the reset would otherwise
  // prove nothing.
  ASSERT_EQ(RunSnackroll({"profile", "set", "Stage", "9", "--data-dir", Dir()}).status, 0);
  ASSERT_EQ(RunSnackroll({"profile", "reset", "--data-dir", Dir()}).status, 0);
  EXPECT_EQ(Show()["Stage"], 1);
}

TEST_F(ProfileCommandTest, SecondInstanceOnTheSameFolderIsRefused) {
  ASSERT_EQ(RunSnackroll({"profile", "set", "Coins", "8", "--data-dir", Dir()}).status, 0);
  // The lock is taken after the first command, which needs the folder for itself, and is held to
  // the end of the test so that the next command finds the folder in use.
  engine::InstanceLock first(data.Path());
  ASSERT_TRUE(first.Held());
  const auto second = RunSnackroll({"profile", "set", "Coins", "1", "--data-dir", Dir()});
  EXPECT_EQ(second.status, 2);
  EXPECT_FALSE(second.err.empty());
}

}  // namespace
