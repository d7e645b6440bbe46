#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "profile/DateTime.h"
#include "profile/SkinGroups.h"

namespace game {

// The stored player profile. Most properties write through to the preference store; PlayCount,
// IsMute, IsVibrate, TimeOfPushedHouseAdButton and HighScoreDict are cached in memory and reach
// the store only through Save(), which the application calls on pause and quit. Every setter
// raises its change event, even when the value did not change.
class UserData {
 public:
  static inline const std::string KEY_ABTEST_PATTERN = "KEY_ABTEST_PATTERN";
  // The skins a profile can unlock, the models Define::PlayerPrefabName names.
  static constexpr int kSkinCount = 27;

  static inline engine::Event<int> OnUpdateCoin;
  static inline engine::Event<int> OnChangeCharaIndex;
  static inline engine::Event<bool> OnChangeMuteSetting;
  static inline engine::Event<bool> OnChangeMuteBGMSetting;
  static inline engine::Event<bool> OnChangeVibrateSetting;
  static inline engine::Event<int> OnChangeThrowPattern;
  static inline engine::Event<int> OnExpChange;

  static int Coins();
  static void SetCoins(int value);
  // Coins paid straight into the balance, which stays within an int.
  static void AddCoins(int value);
  static int Stage();
  static void SetStage(int value);
  static int StageShowBonus();
  static void SetStageShowBonus(int value);
  static int CountStageBonus();
  static void SetCountStageBonus(int value);
  static int CountStageJump();
  static void SetCountStageJump(int value);
  static int IsStageJump();
  static void SetIsStageJump(int value);
  static int HideDebug();
  static void SetHideDebug(int value);
  static int BoomerangIdx();
  static void SetBoomerangIdx(int value);
  static int CharaSkinIdx();
  static void SetCharaSkinIdx(int value);
  static int ExpCount();
  static void SetExpCount(int value);
  static int ExpRank();
  static void SetExpRank(int value);
  static int UnlockCharaPrice();
  static void SetUnlockCharaPrice(int value);
  static float ItemTime();
  static void SetItemTime(float value);
  static float DieEatValue();
  static void SetDieEatValue(float value);
  static float GoalValue();
  static void SetGoalValue(float value);
  static std::string ABTestPattern();
  static void SetABTestPattern(const std::string& value);
  static int IsUnlockedAllSpecialSkin();
  static void SetIsUnlockedAllSpecialSkin(int value);
  static int NextTargetSpecialSkinIdx();
  static void SetNextTargetSpecialSkinIdx(int value);
  static int IsUnlockedAllNormalSkin();
  static void SetIsUnlockedAllNormalSkin(int value);
  static int IsUnlockedAllPrizeSkin();
  static void SetIsUnlockedAllPrizeSkin(int value);
  static int IsFirstTimeOpenChestRoom();
  static void SetIsFirstTimeOpenChestRoom(int value);
  static int KeyCount();
  static void SetKeyCount(int value);
  static bool IsMuteBGM();
  static void SetIsMuteBGM(bool value);

  // Cached.
  static int PlayCount();
  static void SetPlayCount(int value);
  static bool IsMute();
  static void SetIsMute(bool value);
  static bool IsVibrate();
  static void SetIsVibrate(bool value);
  static DateTime TimeOfPushedHouseAdButton();
  static void SetTimeOfPushedHouseAdButton(const DateTime& value);
  static std::map<std::string, int> HighScoreDict();
  static void SetHighScoreDict(const std::map<std::string, int>& value);

  // The entry "1" of HighScoreDict.
  static int HighScore();
  static void SetHighScore(int value);

  // One mark per skin, stored as "KEY_CHARA_SKIN_{index}_UNLOCKED".
  static bool IsSkinUnlocked(int skinIndex);
  // The group's skins not unlocked yet, in order.
  static std::vector<int> LockedSkins(SkinGroup group);
  static void SetSkinUnlocked(int skinIndex, bool unlocked);

  // Writes the cached properties in one transaction, flushes the store and logs "UserData saved".
  // False when the store refused: the store logged why, and every unsaved value stays in memory
  // for the next save to try again.
  static bool Save();

  // The one rule for ending a stage (clear, skip, declined bonus offer, debug next): a bonus stage
  // counts itself and arms the jump stage, any other stage clears the jump flag and moves on.
  static void AdvanceStage(bool endedStageWasBonus);

  // Deletes every key of the store (the advert and SDK keys too) and writes the fresh-profile
  // values. The caller reloads the "Game" scene afterwards, so the running scene sees them.
  static void ResetProfile();
  // Unlocks every skin and marks every skin group complete. The caller reloads "Game" afterwards.
  static void UnlockEverything();

  // Drops the cached values back to their start-up state, unread. For a store swapped after
  // start-up (tests, the profile command on another data folder).
  static void ForgetCachedValues();
};

}  // namespace game
