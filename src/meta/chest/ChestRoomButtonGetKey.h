#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class ChestRoomManager;

// Three more keys for a "KeyMore" video; a failed video ends the visit.
class ChestRoomButtonGetKey : public RewardButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;
  void Rewardcallback();

  engine::Ref<ChestRoomManager> chestRoom;
};

}  // namespace game
