/*
 * Ties the shared upgrade button to a profile value that falls from 1.0 as levels rise; the base
 * class runs the purchase and asks these overrides for the value, level, text and limit.
 */
#include "meta/TitleButtonDieEat.h"

#include <fmt/format.h>

#include "ads/AnalyticsReports.h"
#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(TitleButtonDieEat);

float TitleButtonDieEat::Value() const { return UserData::DieEatValue(); }
void TitleButtonDieEat::SetValue(float value) const { UserData::SetDieEatValue(value); }
// At 0.85 this gives index 3 and the label Lv4; rounding absorbs the float drift of repeated
// steps.
int TitleButtonDieEat::LevelIndex() const { return ScreenActions::RoundToEven((1.0 - UserData::DieEatValue()) / 0.05); }
std::string TitleButtonDieEat::LevelLabel() const { return fmt::format("Lv{}", LevelIndex() + 1); }
bool TitleButtonDieEat::IsMax() const { return UserData::DieEatValue() <= 0.51f; }
bool TitleButtonDieEat::CanBuy() const { return UserData::DieEatValue() > 0.51f; }

void TitleButtonDieEat::ReportUpgrade(int newLevel) const { ScreenActions::Report(AnalyticsReports::PowerUpgradeKey(newLevel)); }

}  // namespace game
