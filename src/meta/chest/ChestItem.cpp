/*
 * Holds one chest's prize and passes it to the room when the chest is opened. The room fills it
 * beforehand through UpdateValue or SetSkin; a press then reveals it and hands over the payout.
 */
#include "meta/chest/ChestItem.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/ScreenActions.h"
#include "meta/chest/ChestRoomManager.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(ChestItem);

void ChestItem::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("chestRoom", chestRoom);
  visitor.Field("coinLabel", coinLabel);
  visitor.Field("iconChest", iconChest);
  visitor.Field("ChestIndex", ChestIndex);
}

void ChestItem::UpdateValue(int value, bool isBest) {
  // The first visit's prize is the second chest opened, so no chest is marked best then.
  if (UserData::IsFirstTimeOpenChestRoom() == 0) isBestPrize_ = isBest;
  coinValue_ = value;
  if (coinLabel) coinLabel->SetText(std::to_string(value));
}

void ChestItem::SetSkin() {
  isBestPrize_ = true;
  isSkin_ = true;
  ScreenActions::Show(coinLabel, false);
}

void ChestItem::OnClick() {
  ChestRoomManager* room = chestRoom.Get();
  // An opened chest or a room that refuses leaves the press without effect, so no key is spent
  // twice on one chest.
  if (room == nullptr || isOpened_ || !room->CanOpen()) return;
  ButtonAssistant::OnClick();
  isOpened_ = true;
  ScreenActions::Show(iconChest, false);
  // Must precede ShowBonus, which on the first visit may turn this chest into the skin chest and
  // hide the label again.
  if (!isSkin_) ScreenActions::Show(coinLabel, true);
  room->ShowBonus(coinValue_, GetTransform().LocalPosition(), isBestPrize_, isSkin_, ChestIndex);
}

}  // namespace game
