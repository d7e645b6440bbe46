/*
 * Numbers the five slots around the current stage when the object starts, styles their frames,
 * then waits for the run's start event to hide the strip. On a bonus stage it hides at once and
 * never subscribes.
 */
#include "meta/LevelGroupManager.h"

#include "app/Define.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(LevelGroupManager);

void LevelGroupManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("LevelList", LevelList);
  visitor.Field("LevelFrameList", LevelFrameList);
}

// Stages count from 1, so a multiple of five takes the last slot: stage 7 gives 7 % 5 - 1 = 1,
// stage 10 gives 4.
int LevelGroupManager::SlotOf(int stage) { return stage % kSlots != 0 ? stage % kSlots - 1 : kSlots - 1; }

void LevelGroupManager::Start() {
  const int stage = UserData::Stage();
  if (stage == UserData::StageShowBonus()) {
    GetObject().SetActive(false);
    return;
  }
  const int current = SlotOf(stage);
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slot < static_cast<int>(LevelList.size()) && LevelList[slot]) {
      // For stage 7 the current slot is 1, so the labels read 6 to 10.
      LevelList[slot]->SetText(std::to_string(ClampedInt::Add(stage, slot - current)));
    }
    engine::UISprite* frame = slot < static_cast<int>(LevelFrameList.size()) ? LevelFrameList[slot].Get() : nullptr;
    // Lists shorter than five, or unset entries, just leave that slot undrawn.
    if (frame == nullptr) continue;
    if (slot == current) frame->SetColor(Define::HexToColor(kCurrentColor));
    if (slot < current) frame->SetSpriteName(kPassedSprite);
  }
  if (GameManager* run = GameManager::Instance()) {
    engine::Ref<LevelGroupManager> self(this);
    run->OnGameStart.Add([self] {
      // Tested when the event fires, since this component may be gone by then.
      if (self) self->GameStart();
    });
  }
}

void LevelGroupManager::GameStart() { GetObject().SetActive(false); }

}  // namespace game
