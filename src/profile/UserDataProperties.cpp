/*
 * Builds tables that tie a profile property's name and preference key to functions that read it as
 * JSON, write it from text, or test text without writing. A lookup returns a table entry, and the
 * caller then runs its set or check; for every type but text, both go through the same parser. The
 * parser throws before the setter is called, so a refused value changes nothing. The main table
 * works through UserData, while a second one for skin flags goes straight to the preference store
 * and is reachable only by key.
 */
#include "profile/UserDataProperties.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/platform/Prefs.h"
#include "profile/ProfileKeys.h"
#include "profile/UserData.h"

namespace game {
namespace {

// Being noreturn lets ParseFlag and ParseDateTime end on this call without returning a value.
[[noreturn]] void Reject(const std::string& name, const char* expected, const std::string& text) {
  throw std::invalid_argument(name + " expects " + expected + ", got \"" + text + "\"");
}

int ParseInteger(const std::string& name, const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so the end check is what refuses "12x",
  // while "3000000000" fails through the error code. Leading spaces and a plus sign are refused
  // too.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) Reject(name, "an integer", text);
  return value;
}

float ParseFloat(const std::string& name, const std::string& text) {
  char* end = nullptr;
  // strtof is skipped for empty text, which leaves end null; the check below tests for emptiness
  // first, so that null is never compared.
  const float value = text.empty() ? 0.0f : std::strtof(text.c_str(), &end);
  // strtof consumes "inf", "nan" and "1e50" whole, so only the isfinite test refuses them.
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) Reject(name, "a number", text);
  return value;
}

bool ParseFlag(const std::string& name, const std::string& text) {
  // The match is exact and case-sensitive, so "True" is refused.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  Reject(name, "true or false", text);
}

DateTime ParseDateTime(const std::string& name, const std::string& text) {
  try {
    return DateTime::ParseIsoText(text);
  } catch (const std::invalid_argument&) {
    // Replaces the date parser's message with one that names the property, in the same form as the
    // other types.
    Reject(name, "a date-time yyyy-mm-ddThh:mm:ss", text);
  }
}

std::map<std::string, int> ParseDictionary(const std::string& name, const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so fails the next check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) Reject(name, "a JSON object of integers", text);
  std::map<std::string, int> dictionary;
  for (const auto& [key, value] : json.items()) {
    // A number written as 2.0 counts as a float in the JSON library and is refused, while {"1":
    // 250} passes.
    if (!value.is_number_integer()) Reject(name, "a JSON object of integers", text);
    const auto number = value.get<std::int64_t>();
    // Reading 64 bits first lets a value such as 3000000000 be seen and refused before the cast to
    // int.
    if (number < INT32_MIN || number > INT32_MAX) Reject(name, "a JSON object of 32-bit integers", text);
    dictionary[key] = static_cast<int>(number);
  }
  return dictionary;
}

using Key = const std::string&;

// The lambdas keep name as a bare pointer, so callers must pass text that outlives the table, as
// the string literals in MakeTable do. check parses and drops the result.
UserDataProperty Integer(const char* name, Key key, int (*get)(), void (*set)(int)) {
  return {name, key, "integer", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseInteger(name, text)); },
          [name](const std::string& text) { ParseInteger(name, text); }};
}

UserDataProperty Float(const char* name, Key key, float (*get)(), void (*set)(float)) {
  return {name, key, "float", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseFloat(name, text)); },
          [name](const std::string& text) { ParseFloat(name, text); }};
}

UserDataProperty Flag(const char* name, Key key, bool (*get)(), void (*set)(bool)) {
  return {name, key, "flag", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseFlag(name, text)); },
          [name](const std::string& text) { ParseFlag(name, text); }};
}

std::vector<UserDataProperty> MakeTable() {
  using U = UserData;
  namespace K = ProfileKeys;
  // ABTestPattern takes its text as it comes, so its check accepts everything.
  return {
      Integer("Coins", K::KEY_COIN_AMOUNT, U::Coins, U::SetCoins),
      Integer("Stage", K::KEY_CURRENT_STAGE, U::Stage, U::SetStage),
      Integer("StageShowBonus", K::KEY_STAGE_SHOW_BONUS, U::StageShowBonus, U::SetStageShowBonus),
      Integer("CountStageBonus", K::KEY_COUNT_STAGE_BONUS, U::CountStageBonus, U::SetCountStageBonus),
      Integer("CountStageJump", K::KEY_COUNT_STAGE_JUMP, U::CountStageJump, U::SetCountStageJump),
      Integer("IsStageJump", K::KEY_IS_STAGE_JUMP, U::IsStageJump, U::SetIsStageJump),
      Integer("HideDebug", K::KEY_HIDE_DEBUG, U::HideDebug, U::SetHideDebug),
      Integer("BoomerangIdx", K::KEY_BOOMERANG_IDX, U::BoomerangIdx, U::SetBoomerangIdx),
      Integer("CharaSkinIdx", K::KEY_CHARA_SKIN_IDX, U::CharaSkinIdx, U::SetCharaSkinIdx),
      Integer("ExpCount", K::KEY_EXP_RANK_COUNT, U::ExpCount, U::SetExpCount),
      Integer("ExpRank", K::KEY_EXP_RANK, U::ExpRank, U::SetExpRank),
      Integer("UnlockCharaPrice", K::KEY_UNLOCK_CHARA_PRICE, U::UnlockCharaPrice, U::SetUnlockCharaPrice),
      Float("ItemTime", K::KEY_ITEM_TIME_VALUE, U::ItemTime, U::SetItemTime),
      Float("DieEatValue", K::KEY_DIE_EAT_VALUE, U::DieEatValue, U::SetDieEatValue),
      Float("GoalValue", K::KEY_GOAL_VALUE, U::GoalValue, U::SetGoalValue),
      {"ABTestPattern", U::KEY_ABTEST_PATTERN, "text", [] { return nlohmann::json(U::ABTestPattern()); },
       [](const std::string& text) { U::SetABTestPattern(text); }, [](const std::string&) {}},
      Integer("IsUnlockedAllSpecialSkin", K::KEY_IS_UNLOCKED_ALL_SPECIAL_SKIN, U::IsUnlockedAllSpecialSkin, U::SetIsUnlockedAllSpecialSkin),
      Integer("NextTargetSpecialSkinIdx", K::KEY_NEXT_SPECIAL_SKIN_IDX, U::NextTargetSpecialSkinIdx, U::SetNextTargetSpecialSkinIdx),
      Integer("IsUnlockedAllNormalSkin", K::KEY_IS_UNLOCKED_ALL_NORMAL_SKIN, U::IsUnlockedAllNormalSkin, U::SetIsUnlockedAllNormalSkin),
      Integer("IsUnlockedAllPrizeSkin", K::KEY_IS_UNLOCKED_ALL_PRIZE_SKIN, U::IsUnlockedAllPrizeSkin, U::SetIsUnlockedAllPrizeSkin),
      Integer("IsFirstTimeOpenChestRoom", K::KEY_IS_FIRST_TIME_OPEN_CHEST_ROOM, U::IsFirstTimeOpenChestRoom, U::SetIsFirstTimeOpenChestRoom),
      Integer("KeyCount", K::KEY_CAO_KHAY, U::KeyCount, U::SetKeyCount),
      Flag("IsMuteBGM", K::IS_MUTE_BGM_KEY, U::IsMuteBGM, U::SetIsMuteBGM),
      Integer("PlayCount", K::PLAY_COUNT_KEY, U::PlayCount, U::SetPlayCount),
      Flag("IsMute", K::IS_MUTE_KEY, U::IsMute, U::SetIsMute),
      Flag("IsVibrate", K::IS_VIBRATE_KEY, U::IsVibrate, U::SetIsVibrate),
      {"TimeOfPushedHouseAdButton", K::TIME_OF_PUSHED_HOUSEAD_BUTTON_KEY, "date-time", [] { return nlohmann::json(U::TimeOfPushedHouseAdButton().ToIsoText()); },
       [](const std::string& text) {
         U::SetTimeOfPushedHouseAdButton(ParseDateTime("TimeOfPushedHouseAdButton", text));
       },
       [](const std::string& text) { ParseDateTime("TimeOfPushedHouseAdButton", text); }},
      {"HighScoreDict", K::HIGH_SCORE_KEY, "dictionary", [] { return nlohmann::json(U::HighScoreDict()); },
       [](const std::string& text) { U::SetHighScoreDict(ParseDictionary("HighScoreDict", text)); },
       [](const std::string& text) { ParseDictionary("HighScoreDict", text); }},
      Integer("HighScore", "", U::HighScore, U::SetHighScore),
  };
}

std::vector<UserDataProperty> MakeSkinFlags() {
  std::vector<UserDataProperty> flags;
  for (int skin = 0; skin < UserData::kSkinCount; ++skin) {
    // Each lambda copies key, since this string ends with the loop pass. The key doubles as the
    // name, so errors quote it, and a flag with nothing stored reads as 0.
    const std::string key = ProfileKeys::SkinUnlockedKey(skin);
    flags.push_back({key, key, "integer", [key] { return nlohmann::json(engine::Prefs::GetInt(key, 0)); },
                     [key](const std::string& text) { engine::Prefs::SetInt(key, ParseInteger(key, text)); },
                     [key](const std::string& text) { ParseInteger(key, text); }});
  }
  return flags;
}

}  // namespace

const std::vector<UserDataProperty>& UserDataProperties::All() {
  // Built on the first call and kept until the program ends, so references handed out by Find stay
  // valid.
  static const std::vector<UserDataProperty> table = MakeTable();
  return table;
}

const UserDataProperty& UserDataProperties::Find(const std::string& name) {
  for (const UserDataProperty& property : All()) {
    if (property.name == name) return property;
  }
  throw std::invalid_argument("no profile property is named \"" + name + "\"");
}

const UserDataProperty& UserDataProperties::FindByKey(const std::string& key) {
  static const std::vector<UserDataProperty> skinFlags = MakeSkinFlags();
  for (const auto* table : {&All(), &skinFlags}) {
    for (const UserDataProperty& property : *table) {
      // A property kept inside another one's value has no key of its own; without this test an
      // empty search key would match it.
      if (!property.key.empty() && property.key == key) return property;
    }
  }
  throw std::invalid_argument("no stored preference has the key \"" + key + "\"");
}

nlohmann::json UserDataProperties::Show() {
  nlohmann::json shown = nlohmann::json::object();
  // The JSON library's default object is sorted by key, so the output follows the names' order and
  // not the table's.
  for (const UserDataProperty& property : All()) shown[property.name] = property.get();
  return shown;
}

}  // namespace game
