#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace game {

class ChestRoomManager;

// One of the chest room's nine chests: closed until a key opens it, then showing its coins or,
// for the skin chest, nothing (the room shows the prize model over it).
class ChestItem : public ButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  void UpdateValue(int value, bool isBest);
  void SetSkin();

  int CoinValue() const { return coinValue_; }
  bool IsOpened() const { return isOpened_; }
  bool IsBestPrize() const { return isBestPrize_; }
  bool IsSkin() const { return isSkin_; }

  engine::Ref<ChestRoomManager> chestRoom;
  engine::Ref<engine::UILabel> coinLabel;
  engine::Ref<engine::Object> iconChest;
  int ChestIndex = 0;

 private:
  int coinValue_ = 0;
  bool isOpened_ = false;
  bool isBestPrize_ = false;
  bool isSkin_ = false;
};

}  // namespace game
