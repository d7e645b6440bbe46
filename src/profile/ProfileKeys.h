/*
 * Holds the key strings under which profile values sit in the preference store, so that code
 * touching the same entry shares one spelling. Changing a string's text, as opposed to its
 * identifier, makes values already saved under the old text unreachable, and readers then fall
 * back to their defaults.
 */
#pragma once
#include <string>

namespace game::ProfileKeys {

// The stored keys of the profile: the save format, shared by UserData and the commands that
// name a key directly (KEY_ABTEST_PATTERN is UserData's own field).
// A skin's unlocked flag, "KEY_CHARA_SKIN_{0}_UNLOCKED".
inline std::string SkinUnlockedKey(int skinIndex) { return "KEY_CHARA_SKIN_" + std::to_string(skinIndex) + "_UNLOCKED"; }
inline const std::string KEY_COIN_AMOUNT = "KEY_COIN_AMOUNT";
inline const std::string KEY_CURRENT_STAGE = "KEY_CURRENT_STAGE";
// Defaults to 6 and grows by 5 with each ended bonus stage: 6, 11, 16.
inline const std::string KEY_STAGE_SHOW_BONUS = "KEY_STAGE_SHOW_BONUS";
inline const std::string KEY_COUNT_STAGE_BONUS = "KEY_COUNT_STAGE_BONUS";
inline const std::string KEY_COUNT_STAGE_JUMP = "KEY_COUNT_STAGE_JUMP";
inline const std::string KEY_IS_STAGE_JUMP = "KEY_IS_STAGE_JUMP";
inline const std::string KEY_HIDE_DEBUG = "KEY_HIDE_DEBUG";
inline const std::string KEY_BOOMERANG_IDX = "KEY_BOOMERANG_IDX";
inline const std::string KEY_CHARA_SKIN_IDX = "KEY_CHARA_SKIN_IDX";
inline const std::string KEY_EXP_RANK_COUNT = "KEY_EXP_RANK_COUNT";
inline const std::string KEY_EXP_RANK = "KEY_EXP_RANK";
inline const std::string KEY_UNLOCK_CHARA_PRICE = "KEY_UNLOCK_CHARA_PRICE";
inline const std::string KEY_ITEM_TIME_VALUE = "KEY_ITEM_TIME_VALUE";
inline const std::string KEY_DIE_EAT_VALUE = "KEY_DIE_EAT_VALUE";
inline const std::string KEY_GOAL_VALUE = "KEY_GOAL_VALUE";
// An int 0 or 1 kept apart from the per-skin flags; unlocking the last skin of a group does not
// set it by itself.
inline const std::string KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN = "KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN";
inline const std::string KEY_NEXT_SPECIAL_SKIN_IDX = "KEY_NEXT_SPECIAL_SKIN_IDX";
inline const std::string KEY_IS_UNLOCKED_ALL_NORMAL_SKIN = "KEY_IS_UNLOCKED_ALL_NORMAL_SKIN";
inline const std::string KEY_IS_UNLOCKED_ALL_PRIZE_SKIN = "KEY_IS_UNLOCKED_ALL_PRIZE_SKIN";
inline const std::string KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM = "KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM";
inline const std::string KEY_CAO_KHAY = "KEY_CAO_KHAY";
// Kept as flag text, the key itself or an empty string, unlike the int flags above, so it is read
// through PrefsUtility's bool Load.
inline const std::string IS_MUTE_BGM_KEY = "IS_MUTE_BGM_KEY";
inline const std::string PLAY_COUNT_KEY = "PLAY_COUNT_KEY";
inline const std::string IS_MUTE_KEY = "IS_MUTE_KEY";
inline const std::string IS_VIBRATE_KEY = "IS_VIBRATE_KEY";
inline const std::string TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY = "TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY";
inline const std::string HIGH_SCORE_KEY = "HIGH_SCORE_KEY";

}  // namespace game::ProfileKeys
