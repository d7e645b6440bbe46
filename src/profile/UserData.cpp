/*
 * Reads and writes the player's profile by two routes. Most properties go straight to the
 * preference store on each call, with the default for a missing key written in the getter. Five
 * others go through the Cache, where a new value stays in memory until Save() stores and flushes
 * it. Setters with a change event raise it after the value is written. AdvanceStage, ResetProfile
 * and UnlockEverything are built from these setters and hold a Batch open around their writes.
 */
#include "profile/UserData.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "profile/CachedPref.h"
#include "profile/ClampedInt.h"
#include "profile/DictionaryExtensions.h"
#include "profile/PrefsUtility.h"
#include "profile/ProfileKeys.h"

namespace game {
namespace {

using engine::Prefs;

using namespace ProfileKeys;
const std::string HIGH_SCORE_ENTRY = "1";

// The properties kept in memory, each with its key and its default. A new field must also be added
// to Save(), or it never reaches the store, and to ForgetCachedValues().
struct Cache {
  CachedPref<int> playCount{PLAY_COUNT_KEY, 0};
  CachedPref<bool> isMute{IS_MUTE_KEY, false};
  CachedPref<bool> isVibrate{IS_VIBRATE_KEY, true};
  CachedPref<DateTime> timeOfPushedHouseAdButton{TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY,
                                                 DateTime::FromParts(2000, 1, 1, 16, 32, 0, DateTime::Kind::Local)};
  CachedPref<std::map<std::string, int>> highScoreDict{HIGH_SCORE_KEY, {}};
};

Cache& Cached() {
  static Cache cache;
  return cache;
}

}  // namespace

int UserData::Coins() { return Prefs::GetInt(KEY_COIN_AMOUNT, 0); }
// The value is written before the event, so a listener that calls Coins() gets the new balance.
void UserData::SetCoins(int value) {
  Prefs::SetInt(KEY_COIN_AMOUNT, value);
  OnUpdateCoin.Raise(value);
}
// A negative value takes coins away. The sum is clamped, so 2147483640 plus 100 ends at the int
// limit rather than wrapping.
void UserData::AddCoins(int value) { SetCoins(ClampedInt::Add(Coins(), value)); }
int UserData::Stage() { return Prefs::GetInt(KEY_CURRENT_STAGE, 1); }
void UserData::SetStage(int value) { Prefs::SetInt(KEY_CURRENT_STAGE, value); }
// The 6 here is repeated in ResetProfile, as are the other defaults it rewrites; change both
// together.
int UserData::StageShowBonus() { return Prefs::GetInt(KEY_STAGE_SHOW_BONUS, 6); }
void UserData::SetStageShowBonus(int value) { Prefs::SetInt(KEY_STAGE_SHOW_BONUS, value); }
int UserData::CountStageBonus() { return Prefs::GetInt(KEY_COUNT_STAGE_BONUS, 0); }
void UserData::SetCountStageBonus(int value) { Prefs::SetInt(KEY_COUNT_STAGE_BONUS, value); }
int UserData::CountStageJump() { return Prefs::GetInt(KEY_COUNT_STAGE_JUMP, 0); }
void UserData::SetCountStageJump(int value) { Prefs::SetInt(KEY_COUNT_STAGE_JUMP, value); }
int UserData::IsStageJump() { return Prefs::GetInt(KEY_IS_STAGE_JUMP, 0); }
void UserData::SetIsStageJump(int value) { Prefs::SetInt(KEY_IS_STAGE_JUMP, value); }
int UserData::HideDebug() { return Prefs::GetInt(KEY_HIDE_DEBUG, 0); }
void UserData::SetHideDebug(int value) { Prefs::SetInt(KEY_HIDE_DEBUG, value); }
int UserData::BoomerangIdx() { return Prefs::GetInt(KEY_BOOMERANG_IDX, 0); }
void UserData::SetBoomerangIdx(int value) {
  Prefs::SetInt(KEY_BOOMERANG_IDX, value);
  OnChangeThrowPattern.Raise(value);
}
int UserData::CharaSkinIdx() { return Prefs::GetInt(KEY_CHARA_SKIN_IDX, 0); }
void UserData::SetCharaSkinIdx(int value) {
  Prefs::SetInt(KEY_CHARA_SKIN_IDX, value);
  OnChangeCharaIndex.Raise(value);
}
int UserData::ExpCount() { return Prefs::GetInt(KEY_EXP_RANK_COUNT, 0); }
void UserData::SetExpCount(int value) {
  Prefs::SetInt(KEY_EXP_RANK_COUNT, value);
  OnExpChange.Raise(value);
}
int UserData::ExpRank() { return Prefs::GetInt(KEY_EXP_RANK, 1); }
void UserData::SetExpRank(int value) { Prefs::SetInt(KEY_EXP_RANK, value); }
int UserData::UnlockCharaPrice() { return Prefs::GetInt(KEY_UNLOCK_CHARA_PRICE, 120); }
void UserData::SetUnlockCharaPrice(int value) { Prefs::SetInt(KEY_UNLOCK_CHARA_PRICE, value); }
float UserData::ItemTime() { return Prefs::GetFloat(KEY_ITEM_TIME_VALUE, 4.0f); }
void UserData::SetItemTime(float value) { Prefs::SetFloat(KEY_ITEM_TIME_VALUE, value); }
float UserData::DieEatValue() { return Prefs::GetFloat(KEY_DIE_EAT_VALUE, 1.0f); }
void UserData::SetDieEatValue(float value) { Prefs::SetFloat(KEY_DIE_EAT_VALUE, value); }
float UserData::GoalValue() { return Prefs::GetFloat(KEY_GOAL_VALUE, 0.0f); }
void UserData::SetGoalValue(float value) { Prefs::SetFloat(KEY_GOAL_VALUE, value); }
// The literal picks Load's const char* overload; without that one it would convert to bool in
// preference to std::string.
std::string UserData::ABTestPattern() { return PrefsUtility::Load(KEY_ABTEST_PATTERN, "default"); }
void UserData::SetABTestPattern(const std::string& value) { PrefsUtility::Save(KEY_ABTEST_PATTERN, value); }
int UserData::IsUnlockedAllSpecialSkin() { return Prefs::GetInt(KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN, 0); }
void UserData::SetIsUnlockedAllSpecialSkin(int value) { Prefs::SetInt(KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN, value); }
int UserData::NextTargetSpecialSkinIdx() { return Prefs::GetInt(KEY_NEXT_SPECIAL_SKIN_IDX, 0); }
void UserData::SetNextTargetSpecialSkinIdx(int value) { Prefs::SetInt(KEY_NEXT_SPECIAL_SKIN_IDX, value); }
int UserData::IsUnlockedAllNormalSkin() { return Prefs::GetInt(KEY_IS_UNLOCKED_ALL_NORMAL_SKIN, 0); }
void UserData::SetIsUnlockedAllNormalSkin(int value) { Prefs::SetInt(KEY_IS_UNLOCKED_ALL_NORMAL_SKIN, value); }
int UserData::IsUnlockedAllPrizeSkin() { return Prefs::GetInt(KEY_IS_UNLOCKED_ALL_PRIZE_SKIN, 0); }
void UserData::SetIsUnlockedAllPrizeSkin(int value) { Prefs::SetInt(KEY_IS_UNLOCKED_ALL_PRIZE_SKIN, value); }
int UserData::IsFirstTimeOpenChestRoom() { return Prefs::GetInt(KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM, 1); }
void UserData::SetIsFirstTimeOpenChestRoom(int value) { Prefs::SetInt(KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM, value); }
int UserData::KeyCount() { return Prefs::GetInt(KEY_CAO_KHAY, 0); }
void UserData::SetKeyCount(int value) { Prefs::SetInt(KEY_CAO_KHAY, value); }
bool UserData::IsMuteBGM() { return PrefsUtility::Load(IS_MUTE_BGM_KEY, false); }
void UserData::SetIsMuteBGM(bool value) {
  PrefsUtility::Save(IS_MUTE_BGM_KEY, value);
  OnChangeMuteBGMSetting.Raise(value);
}

int UserData::PlayCount() { return Cached().playCount.Get(); }
void UserData::SetPlayCount(int value) { Cached().playCount.Set(value); }
bool UserData::IsMute() { return Cached().isMute.Get(); }
void UserData::SetIsMute(bool value) {
  Cached().isMute.Set(value);
  OnChangeMuteSetting.Raise(value);
}
bool UserData::IsVibrate() { return Cached().isVibrate.Get(); }
void UserData::SetIsVibrate(bool value) {
  Cached().isVibrate.Set(value);
  OnChangeVibrateSetting.Raise(value);
}
DateTime UserData::TimeOfPushedHouseAdButton() { return Cached().timeOfPushedHouseAdButton.Get(); }
void UserData::SetTimeOfPushedHouseAdButton(const DateTime& value) { Cached().timeOfPushedHouseAdButton.Set(value); }
std::map<std::string, int> UserData::HighScoreDict() { return Cached().highScoreDict.Get(); }
void UserData::SetHighScoreDict(const std::map<std::string, int>& value) { Cached().highScoreDict.Set(value); }

int UserData::HighScore() {
  return DictionaryExtensions::GetValueOrDefault(&Cached().highScoreDict.Get(), HIGH_SCORE_ENTRY, 0);
}

void UserData::SetHighScore(int value) {
  // Edits a copy and sets the whole map, so other entries survive. A lower value also replaces the
  // old one; a caller that wants the best score must compare first.
  std::map<std::string, int> scores = Cached().highScoreDict.Get();
  scores[HIGH_SCORE_ENTRY] = value;
  Cached().highScoreDict.Set(std::move(scores));
}

// Only a stored 1 counts as unlocked. A missing key reads as locked, even for skin 0, which is why
// ResetProfile marks that one.
bool UserData::IsSkinUnlocked(int skinIndex) { return Prefs::GetInt(SkinUnlockedKey(skinIndex), 0) == 1; }

// Both ends are included: with only skin 3 unlocked, kNormalSkins {1, 8} gives 1, 2, 4, 5, 6, 7,
// 8. A finished group gives an empty list.
std::vector<int> UserData::LockedSkins(SkinGroup group) {
  std::vector<int> locked;
  for (int skin = group.first; skin <= group.last; ++skin) {
    if (!IsSkinUnlocked(skin)) locked.push_back(skin);
  }
  return locked;
}
void UserData::SetSkinUnlocked(int skinIndex, bool unlocked) {
  Prefs::SetInt(SkinUnlockedKey(skinIndex), unlocked ? 1 : 0);
}

bool UserData::Save() {
  Cache& cache = Cached();
  {
    // The inner scope closes the batch before Prefs::Save() flushes the store.
    Prefs::Batch batch;
    cache.playCount.Store();
    cache.isMute.Store();
    cache.isVibrate.Store();
    cache.timeOfPushedHouseAdButton.Store();
    cache.highScoreDict.Store();
  }
  // A failure was logged by the store, and the values wait in memory for the next save.
  if (!Prefs::Save()) return false;
  engine::Log::Info("UserData saved");
  return true;
}

// From a fresh profile (stage 1, show bonus 6), ending a bonus stage makes the bonus count 1, show
// bonus 11 and the jump flag 1, with the stage still 1. The next ordinary end makes the jump count
// 1, clears the flag and moves to stage 2.
void UserData::AdvanceStage(bool endedStageWasBonus) {
  Prefs::Batch batch;
  if (endedStageWasBonus) {
    SetCountStageBonus(ClampedInt::Add(CountStageBonus(), 1));
    SetStageShowBonus(ClampedInt::Add(StageShowBonus(), 5));
    SetIsStageJump(1);
    return;
  }
  if (IsStageJump() == 1) {
    SetCountStageJump(ClampedInt::Add(CountStageJump(), 1));
    SetIsStageJump(0);
  }
  SetStage(ClampedInt::Add(Stage(), 1));
}

void UserData::ResetProfile() {
  Prefs::Batch batch;
  // Deleting must come first, or it would wipe the values written below. Properties not rewritten
  // here, such as the unlock price and the experience rank, fall back to their getters' defaults,
  // 120 and 1.
  Prefs::DeleteAll();
  // Play count lives in the cache, so this zero reaches the store only with the next Save().
  Cached().playCount.Set(0);
  SetCoins(0);
  SetStage(1);
  SetDieEatValue(1.0f);
  SetGoalValue(0.0f);
  SetStageShowBonus(6);
  SetCountStageBonus(0);
  SetCountStageJump(0);
  SetIsStageJump(0);
  SetCharaSkinIdx(0);
  SetSkinUnlocked(0, true);
  SetIsUnlockedAllNormalSkin(0);
  SetIsUnlockedAllSpecialSkin(0);
  SetIsUnlockedAllPrizeSkin(0);
  SetIsFirstTimeOpenChestRoom(1);
}

void UserData::UnlockEverything() {
  Prefs::Batch batch;
  // Skins 0 to 26 cover the starting skin and the three groups. The group flags are separate
  // values that SetSkinUnlocked does not touch, so they are set below.
  for (int skin = 0; skin < kSkinCount; ++skin) SetSkinUnlocked(skin, true);
  SetIsUnlockedAllNormalSkin(1);
  SetIsUnlockedAllSpecialSkin(1);
  SetIsUnlockedAllPrizeSkin(1);
  SetIsFirstTimeOpenChestRoom(0);
}

// A value set but not yet saved is lost here. The write-through properties need no such step, as
// they ask the store on each call.
void UserData::ForgetCachedValues() {
  Cache& cache = Cached();
  cache.playCount.Forget();
  cache.isMute.Forget();
  cache.isVibrate.Forget();
  cache.timeOfPushedHouseAdButton.Forget();
  cache.highScoreDict.Forget();
}

}  // namespace game
