/*
 * Builds the analytics keys and sends design events through TumblyAnalyticsManager. The key
 * methods only return text, which the caller sends; Design and StageDesign send at once.
 */
#include "ads/AnalyticsReports.h"

#include <fmt/format.h>

#include "ads/TumblyAnalyticsManager.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {

namespace {
constexpr int LastReportedBonusNumber = 20;
}  // namespace

void AnalyticsReports::Design(const std::string& sort, const std::string& type, const std::string& position) {
  TumblyAnalyticsManager::DesignEvent(TumblyLogType::TumblySdk, sort, type, position, false, "");
}

void AnalyticsReports::StageDesign(const std::string& type) {
  // The stage is read at the moment of the call, so a report sent after the stage has moved on
  // carries the new number.
  Design("Stage", type, std::to_string(UserData::Stage()));
}

std::string AnalyticsReports::StageClearKey(int stage) { return fmt::format("Lv_{0}_Clear", stage); }

std::optional<std::string> AnalyticsReports::BonusKey(const std::string& prefix) {
  // A count of 0 gives 5, and 3 gives 20, which is still reported; 4 gives 25 and so no key.
  const int number = ClampedInt::Add(ClampedInt::Multiply(5, UserData::CountStageBonus()), 5);
  if (number > LastReportedBonusNumber) return std::nullopt;
  return prefix + std::to_string(number);
}

std::string AnalyticsReports::PowerUpgradeKey(int level) { return fmt::format("StatusLv{0}_Power", level); }
std::string AnalyticsReports::RoadUpgradeKey(int level) { return fmt::format("StatusLv{0}_Road", level); }

}  // namespace game
