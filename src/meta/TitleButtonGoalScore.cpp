/*
 * Feeds the shared upgrade button from the profile's goal value, which holds the part above a
 * multiplier of 1 rather than the multiplier itself.
 */
#include "meta/TitleButtonGoalScore.h"

#include <fmt/format.h>

#include "ads/AnalyticsReports.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(TitleButtonGoalScore);

float TitleButtonGoalScore::Value() const { return UserData::GoalValue(); }
void TitleButtonGoalScore::SetValue(float value) const { UserData::SetGoalValue(value); }
// A stored 0.3 gives level index 3 and the label X1.3.
int TitleButtonGoalScore::LevelIndex() const { return ScreenActions::RoundToEven(UserData::GoalValue() / 0.1); }
std::string TitleButtonGoalScore::LevelLabel() const { return fmt::format("X{:.1f}", UserData::GoalValue() + 1.0f); }
// Steps of 0.1f may add up to slightly less than 1.0, so the limit is tested at 0.99.
bool TitleButtonGoalScore::IsMax() const { return UserData::GoalValue() >= 0.99f; }
bool TitleButtonGoalScore::CanBuy() const { return UserData::GoalValue() < 0.99f; }

void TitleButtonGoalScore::ReportUpgrade(int newLevel) const { ScreenActions::Report(AnalyticsReports::RoadUpgradeKey(newLevel)); }

}  // namespace game
