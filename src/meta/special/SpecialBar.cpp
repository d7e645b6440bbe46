/*
 * Animates the bar by one step for the current stage and then decides which result panel follows.
 * Start places the fill, begins its tween and starts StartProgress, which waits the animation out
 * and reads the fill to tell whether the cycle is complete. The hand-over goes through
 * NewResultManager.
 */
#include "meta/special/SpecialBar.h"

#include <array>

#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UITweenFill.h"
#include "engine/ui/UITweenScale.h"
#include "meta/NewResultManager.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {

REGISTER_COMPONENT(SpecialBar);

namespace {

constexpr std::array<SpecialBar::FillRow, 4> kRows = {{{0.0f, 0.175f}, {0.175f, 0.335f}, {0.335f, 0.495f}, {0.495f, 0.655f}}};
constexpr SpecialBar::FillRow kFullRow{0.655f, 1.0f};

}  // namespace

SpecialBar::FillRow SpecialBar::RowFor(int stage) {
  // The remainder keeps the dividend's sign: stages below 3 land on the full row.
  const int k = ClampedInt::Subtract(stage, 3) % 5;
  return k >= 1 ? kRows[k - 1] : kFullRow;
}

void SpecialBar::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("Preview3D", Preview3D);
  visitor.Field("FillSprite", FillSprite);
  visitor.Field("resultManager", resultManager);
}

void SpecialBar::Start() {
  if (!resultManager) resultManager = NewResultManager::Instance();
  LoadPreview(UserData::NextTargetSpecialSkinIdx());
  const FillRow row = RowFor(UserData::Stage());
  if (engine::UISprite* fill = FillSprite.Get()) {
    fill->SetFillAmount(row.from);
    engine::BeginTween<engine::UITweenFill>(fill->GetObject(), kFillSeconds, row.to).SetDelay(kFillDelay);
  }
  StartRoutine(StartProgress());
}

void SpecialBar::LoadPreview(int idx) {
  if (engine::Object* holder = Preview3D.Get()) SkinModel::Show(*holder, idx, kPreview);
}

engine::Routine SpecialBar::StartProgress() {
  // The fill ends 0.25 + 0.5 = 0.75 s after Start, so 0.85 s reads its final value. Raising the
  // delay or the duration means raising this wait too.
  co_await engine::WaitForSeconds(kDecideAfter);
  const bool full = FillSprite && FillSprite->FillAmount() > kFullAbove;
  if (full) {
    engine::BeginTween<engine::UITweenScale>(GetObject(), kShrinkSeconds, glm::vec3(0.0f));
    co_await engine::WaitForSeconds(kShrinkSeconds);
  }
  NewResultManager* result = resultManager.Get();
  if (result == nullptr) co_return;
  // A full bar falls back to the other result panels when ShowSpecialSkin returns false, so the
  // result screen still moves on.
  if (!full || !result->ShowSpecialSkin()) result->CallOtherResultUI();
}

}  // namespace game
