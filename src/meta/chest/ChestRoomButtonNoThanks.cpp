/*
 * Passes a press on the leave button to the chest room, which does the closing; without a room
 * just the common click runs.
 */
#include "meta/chest/ChestRoomButtonNoThanks.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/chest/ChestRoomManager.h"

namespace game {

REGISTER_COMPONENT(ChestRoomButtonNoThanks);

void ChestRoomButtonNoThanks::Visit(engine::FieldVisitor& visitor) { visitor.Field("chestRoom", chestRoom); }

void ChestRoomButtonNoThanks::OnClick() {
  ButtonAssistant::OnClick();
  if (chestRoom) chestRoom->NoThanks();
}

}  // namespace game
