#include "profile/UserDataProperties.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "profile/UserData.h"

namespace game {
namespace {

[[noreturn]] void Reject(const std::string& name, const char* expected, const std::string& text) {
  throw std::invalid_argument(name + " expects " + expected + ", got \"" + text + "\"");
}

int ParseInteger(const std::string& name, const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) Reject(name, "an integer", text);
  return value;
}

float ParseFloat(const std::string& name, const std::string& text) {
  char* end = nullptr;
  const float value = text.empty() ? 0.0f : std::strtof(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) Reject(name, "a number", text);
  return value;
}

bool ParseFlag(const std::string& name, const std::string& text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  Reject(name, "true or false", text);
}

DateTime ParseDateTime(const std::string& name, const std::string& text) {
  try {
    return DateTime::ParseIsoText(text);
  } catch (const std::invalid_argument&) {
    Reject(name, "a date-time yyyy-mm-ddThh:mm:ss", text);
  }
}

std::map<std::string, int> ParseDictionary(const std::string& name, const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) Reject(name, "a JSON object of integers", text);
  std::map<std::string, int> dictionary;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number_integer()) Reject(name, "a JSON object of integers", text);
    const auto number = value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) Reject(name, "a JSON object of 32-bit integers", text);
    dictionary[key] = static_cast<int>(number);
  }
  return dictionary;
}

UserDataProperty Integer(const char* name, int (*get)(), void (*set)(int)) {
  return {name, "integer", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseInteger(name, text)); },
          [name](const std::string& text) { ParseInteger(name, text); }};
}

UserDataProperty Float(const char* name, float (*get)(), void (*set)(float)) {
  return {name, "float", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseFloat(name, text)); },
          [name](const std::string& text) { ParseFloat(name, text); }};
}

UserDataProperty Flag(const char* name, bool (*get)(), void (*set)(bool)) {
  return {name, "flag", [get] { return nlohmann::json(get()); },
          [name, set](const std::string& text) { set(ParseFlag(name, text)); },
          [name](const std::string& text) { ParseFlag(name, text); }};
}

std::vector<UserDataProperty> MakeTable() {
  using U = UserData;
  return {
      Integer("Coins", U::Coins, U::SetCoins),
      Integer("Stage", U::Stage, U::SetStage),
      Integer("StageShowBonus", U::StageShowBonus, U::SetStageShowBonus),
      Integer("CountStageBonus", U::CountStageBonus, U::SetCountStageBonus),
      Integer("CountStageJump", U::CountStageJump, U::SetCountStageJump),
      Integer("IsStageJump", U::IsStageJump, U::SetIsStageJump),
      Integer("HideDebug", U::HideDebug, U::SetHideDebug),
      Integer("BoomerangIdx", U::BoomerangIdx, U::SetBoomerangIdx),
      Integer("CharaSkinIdx", U::CharaSkinIdx, U::SetCharaSkinIdx),
      Integer("ExpCount", U::ExpCount, U::SetExpCount),
      Integer("ExpRank", U::ExpRank, U::SetExpRank),
      Integer("UnlockCharaPrice", U::UnlockCharaPrice, U::SetUnlockCharaPrice),
      Float("ItemTime", U::ItemTime, U::SetItemTime),
      Float("DieEatValue", U::DieEatValue, U::SetDieEatValue),
      Float("GoalValue", U::GoalValue, U::SetGoalValue),
      {"ABTestPattern", "text", [] { return nlohmann::json(U::ABTestPattern()); },
       [](const std::string& text) { U::SetABTestPattern(text); }, [](const std::string&) {}},
      Integer("IsUnlockedAllSpecialSkin", U::IsUnlockedAllSpecialSkin, U::SetIsUnlockedAllSpecialSkin),
      Integer("NextTargetSpecialSkinIdx", U::NextTargetSpecialSkinIdx, U::SetNextTargetSpecialSkinIdx),
      Integer("IsUnlockedAllNormalSkin", U::IsUnlockedAllNormalSkin, U::SetIsUnlockedAllNormalSkin),
      Integer("IsUnlockedAllPrizeSkin", U::IsUnlockedAllPrizeSkin, U::SetIsUnlockedAllPrizeSkin),
      Integer("IsFirstTimeOpenChestRoom", U::IsFirstTimeOpenChestRoom, U::SetIsFirstTimeOpenChestRoom),
      Integer("KeyCount", U::KeyCount, U::SetKeyCount),
      Flag("IsMuteBGM", U::IsMuteBGM, U::SetIsMuteBGM),
      Integer("PlayCount", U::PlayCount, U::SetPlayCount),
      Flag("IsMute", U::IsMute, U::SetIsMute),
      Flag("IsVibrate", U::IsVibrate, U::SetIsVibrate),
      {"TimeOfPushedHouseAdButton", "date-time", [] { return nlohmann::json(U::TimeOfPushedHouseAdButton().ToIsoText()); },
       [](const std::string& text) {
         U::SetTimeOfPushedHouseAdButton(ParseDateTime("TimeOfPushedHouseAdButton", text));
       },
       [](const std::string& text) { ParseDateTime("TimeOfPushedHouseAdButton", text); }},
      {"HighScoreDict", "dictionary", [] { return nlohmann::json(U::HighScoreDict()); },
       [](const std::string& text) { U::SetHighScoreDict(ParseDictionary("HighScoreDict", text)); },
       [](const std::string& text) { ParseDictionary("HighScoreDict", text); }},
      Integer("HighScore", U::HighScore, U::SetHighScore),
  };
}

}  // namespace

const std::vector<UserDataProperty>& UserDataProperties::All() {
  static const std::vector<UserDataProperty> table = MakeTable();
  return table;
}

const UserDataProperty& UserDataProperties::Find(const std::string& name) {
  for (const UserDataProperty& property : All()) {
    if (property.name == name) return property;
  }
  throw std::invalid_argument("no profile property is named \"" + name + "\"");
}

nlohmann::json UserDataProperties::Show() {
  nlohmann::json shown = nlohmann::json::object();
  for (const UserDataProperty& property : All()) shown[property.name] = property.get();
  return shown;
}

}  // namespace game
