#include "meta/chest/ChestRoomButtonGetKey.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/chest/ChestRoomManager.h"

namespace game {

REGISTER_COMPONENT(ChestRoomButtonGetKey);

void ChestRoomButtonGetKey::Visit(engine::FieldVisitor& visitor) { visitor.Field("chestRoom", chestRoom); }

// No click event: the tap only asks for the video, and its outcome comes back either way.
void ChestRoomButtonGetKey::OnClick() {
  RequestRewardVideo("KeyMore", [this] { Rewardcallback(); }, [this] { OnVideoSuccess(false); });
}

void ChestRoomButtonGetKey::Rewardcallback() { ShowAdVideo(); }

void ChestRoomButtonGetKey::OnVideoSuccess(bool isSuccess) {
  ChestRoomManager* room = chestRoom.Get();
  if (room == nullptr) return;
  if (isSuccess) {
    room->GetKey();
  } else {
    room->BackToResult();
  }
}

}  // namespace game
