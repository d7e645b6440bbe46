/*
 * Gives the settings switches one press sequence: flip the profile flag, run the common click,
 * then redraw from the flag. The sprite is read back from the profile, so the switches keep no
 * state of their own.
 */
#include "meta/TitleToggleButton.h"

#include "ads/CustomVibration.h"
#include "engine/scene/ComponentRegistry.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(TitleButtonSound);
REGISTER_COMPONENT(TitleButtonBGM);
REGISTER_COMPONENT(TitleButtonVibrate);

void TitleToggleButton::Start() { ShowState(); }

void TitleToggleButton::OnClick() {
  // Flipped before the base click, so that click already runs under the new setting.
  Flip();
  ButtonAssistant::OnClick();
  ShowState();
}

void TitleToggleButton::ShowState() {
  const char* name = ShowsOn() ? "btn_on" : "btn_off";
  if (engine::UISprite* sprite = _sprite.Get()) sprite->SetSpriteName(name);
  if (engine::UIButton* button = _button.Get()) {
    // The button's own state sprites must change too, or a hover or press could bring the old
    // picture back.
    button->SetNormalSprite(name);
    button->SetPressedSprite(name);
    button->SetHoverSprite(name);
  }
}

void TitleButtonSound::Flip() const { UserData::SetIsMute(!UserData::IsMute()); }
bool TitleButtonSound::ShowsOn() const { return !UserData::IsMute(); }

void TitleButtonBGM::Flip() const { UserData::SetIsMuteBGM(!UserData::IsMuteBGM()); }
bool TitleButtonBGM::ShowsOn() const { return !UserData::IsMuteBGM(); }

void TitleButtonVibrate::Flip() const {
  UserData::SetIsVibrate(!UserData::IsVibrate());
  if (UserData::IsVibrate()) CustomVibration::Vibrate();
}
bool TitleButtonVibrate::ShowsOn() const { return UserData::IsVibrate(); }

}  // namespace game
