/*
 * Draws one skin slot and keeps it in step with the shop. Start reads the stored unlock flag,
 * picks the lock or the model, and subscribes to the shop's two events. A tap stores the worn skin
 * and goes out through SelectCharaSkin; the answer comes back to the subscribed slots through
 * ActiveBall, and a purchase through UnlockBall.
 */
#include "meta/shop/CharaSkinItem.h"

#include "ads/CustomVibration.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UIButton.h"
#include "meta/ScreenActions.h"
#include "meta/shop/SkinManager.h"
#include "meta/skins/SkinModel.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(CharaSkinItem);

void CharaSkinItem::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("HightLight", HightLight);
  visitor.Field("IconParrent", IconParrent);
  visitor.Field("RankText", RankText);
  visitor.Field("Idx", Idx);
}

void CharaSkinItem::Start() {
  skinManager = GetComponentInParent<SkinManager>();
  CurrentPatternIdx = UserData::CharaSkinIdx();
  UnlockStatus = UserData::IsSkinUnlocked(Idx) ? 1 : 0;
  if (UnlockStatus == 1) {
    ShowUnlocked();
  } else if (_sprite) {
    _sprite->SetSpriteName("thum_lock");
  }
  // Subscribing comes before the SelectCharaSkin call below, so this slot also hears the selection
  // it raises for the worn skin.
  if (SkinManager* shop = skinManager.Get()) {
    selectToken_ = shop->OnSelectCharaSkin.Add([this](int idx, bool isAnim) { ActiveBall(idx, isAnim); });
    unlockToken_ = shop->OnUnlockedCharaSkin.Add([this](int idx) { UnlockBall(idx); });
    if (Idx == UserData::CharaSkinIdx()) {
      ScreenActions::Show(HightLight, true);
      shop->SelectCharaSkin(Idx, false);
    }
  }
}

void CharaSkinItem::OnDestroy() {
  ButtonAssistant::OnDestroy();
  // Both handlers capture a raw this, so they must leave the shop's events before the slot is
  // gone.
  if (SkinManager* shop = skinManager.Get()) {
    shop->OnSelectCharaSkin.Remove(selectToken_);
    shop->OnUnlockedCharaSkin.Remove(unlockToken_);
  }
}

void CharaSkinItem::ShowUnlocked() {
  if (_sprite) _sprite->SetSpriteName("thum_open");
  if (_button) {
    _button->SetNormalSprite("thum_open");
    _button->SetPressedSprite("thum_open");
    _button->SetHoverSprite("thum_open");
  }
  LoadSkin(Idx);
  ScreenActions::Show(IconParrent, true);
  ScreenActions::Show(RankText, false);
}

void CharaSkinItem::LoadSkin(int idx) {
  if (!IconParrent) return;
  SkinModel::Show(*IconParrent, idx, {glm::vec3(0.0f), kModelScale});
  ScreenActions::SetLocalY(IconParrent, kHolderY);
}

void CharaSkinItem::OnClick() {
  if (UnlockStatus != 1) return;
  ButtonAssistant::OnClick();
  UserData::SetCharaSkinIdx(Idx);
  if (SkinManager* shop = skinManager.Get()) shop->SelectCharaSkin(Idx, false);
}

// The roulette passes IsAnim true, so its highlight can run over locked slots: a stop on skin 4
// lights slot 4 and clears the frame on the others.
void CharaSkinItem::ActiveBall(int activeIdx, bool IsAnim) {
  // Outside the roulette a locked slot keeps its frame as it was.
  if (UnlockStatus != 1 && !IsAnim) return;
  CurrentPatternIdx = activeIdx;
  ScreenActions::Show(HightLight, activeIdx == Idx);
}

void CharaSkinItem::UnlockBall(int unlockIdx) {
  CurrentPatternIdx = unlockIdx;
  if (unlockIdx != Idx) return;
  // The purchase already stored the flag and the worn skin; this shows them.
  ShowUnlocked();
  ScreenActions::Show(HightLight, true);
  // From here on ActiveBall accepts plain selections for this slot, such as the one RevealPrize
  // raises right after the unlock event.
  UnlockStatus = 1;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek);
}

}  // namespace game
