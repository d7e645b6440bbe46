#pragma once
#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace game {

class SkinManager;

// One skin's slot in the shop: its model once unlocked, a lock otherwise, and the selection
// frame. A tap on an unlocked slot wears that skin; a tap on a locked one does nothing.
class CharaSkinItem : public ButtonAssistant {
 public:
  static constexpr float kModelScale = 110.0f;
  static constexpr float kHolderY = -60.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnDestroy() override;
  void OnClick() override;

  void LoadSkin(int idx);
  void ActiveBall(int activeIdx, bool IsAnim);
  void UnlockBall(int unlockIdx);

  engine::Ref<SkinManager> skinManager;
  engine::Ref<engine::Object> HightLight;
  engine::Ref<engine::Object> IconParrent;
  engine::Ref<engine::UILabel> RankText;
  int Idx = 0;
  int CurrentPatternIdx = 0;
  int UnlockStatus = 0;

 private:
  void ShowUnlocked();

  engine::Event<int, bool>::Token selectToken_ = 0;
  engine::Event<int>::Token unlockToken_ = 0;
};

}  // namespace game
