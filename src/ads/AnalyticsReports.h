#pragma once
#include <optional>
#include <string>

namespace game {

// The game's analytics texts, so every screen sends the same ones.
class AnalyticsReports {
 public:
  // "Basic" / "Stage" / ... design event with the TumblySdk log type, sent every time.
  static void Design(const std::string& sort, const std::string& type, const std::string& position);
  // The same with UserData::Stage() as the position.
  static void StageDesign(const std::string& type);

  // "Lv_{stage}_Clear".
  static std::string StageClearKey(int stage);
  // prefix + (5 x CountStageBonus + 5), e.g. "BonusImpAfter5"; none after the fourth bonus stage,
  // when that number passes 20. prefix is "BonusImpAfter", "BonusClearAfter" or "BonusPlayAfter".
  static std::optional<std::string> BonusKey(const std::string& prefix);
  // "StatusLv{level}_Power" and "StatusLv{level}_Road".
  static std::string PowerUpgradeKey(int level);
  static std::string RoadUpgradeKey(int level);
};

}  // namespace game
