/*
 * Pins which saved values go to the Prefs store at once and which wait in memory. Setters such as
 * SetCoins write through, while mute, vibrate, play count and high score stay cached until Save.
 * ForgetCachedValues drops the cache, so the next read comes from the store, as after a restart.
 * Reading Prefs directly is what lets the tests tell the two kinds apart.
 */
#include "profile/UserData.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Prefs.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

using engine::Prefs;

class UserDataTest : public support::FreshProfile {};

TEST_F(UserDataTest, AFreshInstallReadsTheDefaults) {
  EXPECT_EQ(UserData::Stage(), 1);
  EXPECT_EQ(UserData::StageShowBonus(), 6);
  EXPECT_EQ(UserData::Coins(), 0);
  EXPECT_FLOAT_EQ(UserData::DieEatValue(), 1.0f);
  EXPECT_FLOAT_EQ(UserData::GoalValue(), 0.0f);
  EXPECT_FLOAT_EQ(UserData::ItemTime(), 4.0f);
  EXPECT_EQ(UserData::UnlockCharaPrice(), 120);
  EXPECT_EQ(UserData::IsFirstTimeOpenChestRoom(), 1);
  EXPECT_EQ(UserData::ExpRank(), 1);
  EXPECT_TRUE(UserData::IsVibrate());
  EXPECT_FALSE(UserData::IsMute());
  EXPECT_FALSE(UserData::IsMuteBGM());
  EXPECT_EQ(UserData::PlayCount(), 0);
  EXPECT_EQ(UserData::ABTestPattern(), "default");
  EXPECT_EQ(UserData::HighScore(), 0);
  EXPECT_EQ(UserData::TimeOfPushedHouseAdButton(), DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local));
  EXPECT_FALSE(UserData::IsSkinUnlocked(0));  // the application start writes skin 0
  // A getter that stored its default would make an untouched setting look chosen and fix today's
  // default on the device.
  EXPECT_TRUE(Prefs::All().empty()) << "reading must not write";
}

TEST_F(UserDataTest, WriteThroughPropertiesUseTheirKeys) {
  UserData::SetCoins(15);
  UserData::SetKeyCount(2);
  UserData::SetItemTime(4.25f);
  UserData::SetIsMuteBGM(true);
  UserData::SetSkinUnlocked(3, true);
  EXPECT_EQ(Prefs::GetInt("KEY_COIN_AMOUNT"), 15);
  EXPECT_EQ(Prefs::GetInt("KEY_CAO_KHAY"), 2);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("KEY_ITEM_TIME_VALUE"), 4.25f);
  EXPECT_EQ(Prefs::GetString("IS_MUTE_BGM_KEY"), "IS_MUTE_BGM_KEY");
  EXPECT_EQ(Prefs::GetInt("KEY_CHARA_SKIN_3_UNLOCKED"), 1);
  EXPECT_TRUE(UserData::IsSkinUnlocked(3));
}

TEST_F(UserDataTest, CachedPropertiesReachTheStoreOnlyThroughSave) {
  UserData::SetIsMute(true);
  UserData::SetIsVibrate(false);
  UserData::SetPlayCount(4);
  UserData::SetHighScore(99);
  EXPECT_FALSE(Prefs::HasKey("IS_MUTE_KEY"));
  EXPECT_FALSE(Prefs::HasKey("PLAY_COUNT_KEY"));

  UserData::ForgetCachedValues();  // the process died without a pause or quit
  EXPECT_FALSE(UserData::IsMute());
  EXPECT_TRUE(UserData::IsVibrate());
  EXPECT_EQ(UserData::PlayCount(), 0);

  UserData::SetIsMute(true);
  UserData::SetIsVibrate(false);
  UserData::SetPlayCount(4);
  UserData::SetHighScore(99);
  engine::LogCapture log;
  UserData::Save();
  EXPECT_TRUE(log.Contains("UserData saved"));
  // Without this the getters would answer from memory and pass even if Save had written nothing.
  UserData::ForgetCachedValues();
  EXPECT_TRUE(UserData::IsMute());
  EXPECT_FALSE(UserData::IsVibrate());
  EXPECT_EQ(UserData::PlayCount(), 4);
  EXPECT_EQ(UserData::HighScore(), 99);
}

TEST_F(UserDataTest, SaveWritesValuesNeverReadAsTheStoreHadThem) {
  // The value goes in behind UserData's back, and no getter has loaded it. Save must fetch it
  // first; writing out an unloaded cache would replace 12 with 0.
  Prefs::SetInt("PLAY_COUNT_KEY", 12);
  UserData::Save();
  EXPECT_EQ(Prefs::GetInt("PLAY_COUNT_KEY"), 12);
  EXPECT_EQ(Prefs::GetString("IS_VIBRATE_KEY"), "IS_VIBRATE_KEY");
  EXPECT_EQ(Prefs::GetString("IS_MUTE_KEY"), "");
  // The default time is a local one, and local times are packed with the sign bit set.
  EXPECT_LT(std::stoll(Prefs::GetString("TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY")), 0);
  EXPECT_TRUE(Prefs::HasKey("HIGH_SCORE_KEY"));
}

TEST_F(UserDataTest, AnEmptyFlagReadsFalseAndAnyOtherTextTrue) {
  Prefs::SetString("IS_VIBRATE_KEY", "");
  Prefs::SetString("IS_MUTE_KEY", "x");
  EXPECT_FALSE(UserData::IsVibrate());
  EXPECT_TRUE(UserData::IsMute());
}

TEST_F(UserDataTest, SettersRaiseTheirEventEvenWhenNothingChanged) {
  std::vector<int> coins;
  std::vector<bool> mutes;
  const auto coinToken = UserData::OnUpdateCoin.Add([&](int value) { coins.push_back(value); });
  const auto muteToken = UserData::OnChangeMuteSetting.Add([&](bool value) { mutes.push_back(value); });
  UserData::SetCoins(0);
  UserData::SetCoins(0);
  UserData::SetIsMute(false);
  // The events belong to the class and outlive this test, and the handlers hold references to its
  // local vectors, so they have to be removed before it ends.
  UserData::OnUpdateCoin.Remove(coinToken);
  UserData::OnChangeMuteSetting.Remove(muteToken);
  EXPECT_EQ(coins, (std::vector<int>{0, 0}));
  EXPECT_EQ(mutes, (std::vector<bool>{false}));
}

TEST_F(UserDataTest, StageAdvanceRule) {
  struct Row {
    const char* what;
    bool bonus;
    int jumpBefore;
    int stage, showBonus, countBonus, countJump, jumpAfter;
  };
  // With stage 5 and the bonus due at 6, a normal stage moves on to 6. A bonus stage leaves the
  // stage at 5, moves the next bonus from 6 to 11 and arms a jump. An armed jump is counted and
  // used up by a normal stage, but a bonus stage leaves it armed and uncounted.
  const Row rows[] = {
      {"normal stage", false, 0, 6, 6, 0, 0, 0},
      {"jump stage", false, 1, 6, 6, 0, 1, 0},
      {"bonus stage", true, 0, 5, 11, 1, 0, 1},
      {"bonus stage while a jump is armed", true, 1, 5, 11, 1, 0, 1},
  };
  for (const Row& row : rows) {
    // Clears the counters left by the previous row; this works because the stage values aren't
    // cached.
    Prefs::DeleteAll();
    UserData::SetStage(5);
    UserData::SetIsStageJump(row.jumpBefore);
    UserData::AdvanceStage(row.bonus);
    EXPECT_EQ(UserData::Stage(), row.stage) << row.what;
    EXPECT_EQ(UserData::StageShowBonus(), row.showBonus) << row.what;
    EXPECT_EQ(UserData::CountStageBonus(), row.countBonus) << row.what;
    EXPECT_EQ(UserData::CountStageJump(), row.countJump) << row.what;
    EXPECT_EQ(UserData::IsStageJump(), row.jumpAfter) << row.what;
  }
}

TEST_F(UserDataTest, ResetDeletesEverythingAndWritesTheFreshProfile) {
  UserData::SetCoins(500);
  UserData::SetStage(30);
  UserData::SetItemTime(6.0f);
  UserData::SetSkinUnlocked(5, true);
  UserData::SetPlayCount(9);
  UserData::SetIsMute(true);
  Prefs::SetString("SDK_KEY", "x");

  UserData::ResetProfile();
  // Reset empties the whole store, including keys that UserData doesn't own.
  EXPECT_FALSE(Prefs::HasKey("SDK_KEY"));
  EXPECT_FALSE(Prefs::HasKey("KEY_ITEM_TIME_VALUE"));
  EXPECT_FLOAT_EQ(UserData::ItemTime(), 4.0f);
  // The default of -1 tells a stored 0 from a missing key, since reset must write the coin amount.
  EXPECT_EQ(Prefs::GetInt("KEY_COIN_AMOUNT", -1), 0);
  EXPECT_EQ(Prefs::GetInt("KEY_CURRENT_STAGE"), 1);
  EXPECT_EQ(Prefs::GetInt("KEY_STAGE_SHOW_BONUS"), 6);
  EXPECT_EQ(Prefs::GetInt("KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM"), 1);
  EXPECT_TRUE(UserData::IsSkinUnlocked(0));
  EXPECT_FALSE(UserData::IsSkinUnlocked(5));
  EXPECT_EQ(UserData::PlayCount(), 0);
  EXPECT_TRUE(UserData::IsMute()) << "the other cached values keep their in-memory value";
}

TEST_F(UserDataTest, UnlockEverythingUnlocksAllSkinsAndGroups) {
  UserData::UnlockEverything();
  // Skins run from 0 to 26; the check of 27 shows that unlocking stops there.
  for (int skin = 0; skin < 27; ++skin) EXPECT_TRUE(UserData::IsSkinUnlocked(skin)) << skin;
  EXPECT_FALSE(UserData::IsSkinUnlocked(27));
  EXPECT_EQ(UserData::IsUnlockedAllNormalSkin(), 1);
  EXPECT_EQ(UserData::IsUnlockedAllSpecialSkin(), 1);
  EXPECT_EQ(UserData::IsUnlockedAllPrizeSkin(), 1);
  EXPECT_EQ(UserData::IsFirstTimeOpenChestRoom(), 0);
}

}  // namespace
}  // namespace game
