/*
 * Maps the stored item time in seconds onto the shared upgrade button: 4.0 is level index 0 and
 * each further quarter second is one level.
 */
#include "meta/TitleButtonItemTime.h"

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(TitleButtonItemTime);

float TitleButtonItemTime::Value() const { return UserData::ItemTime(); }
void TitleButtonItemTime::SetValue(float value) const { UserData::SetItemTime(value); }
// A time of 5.5 gives (5.5 - 4.0) * 4 = 6, while its label reads +1.75s because that counts from
// 3.75.
int TitleButtonItemTime::LevelIndex() const { return ScreenActions::RoundToEven((UserData::ItemTime() - 4.0) * 4.0); }
std::string TitleButtonItemTime::LevelLabel() const { return fmt::format("+{:.2f}s", UserData::ItemTime() - 3.75f); }
bool TitleButtonItemTime::IsMax() const { return UserData::ItemTime() >= 6.24f; }
bool TitleButtonItemTime::CanBuy() const { return UserData::ItemTime() < 6.25f; }

}  // namespace game
