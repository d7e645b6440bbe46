#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class ChestRoomManager;

// Leaves the chest room; the keys left are lost.
class ChestRoomButtonNoThanks : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  engine::Ref<ChestRoomManager> chestRoom;
};

}  // namespace game
