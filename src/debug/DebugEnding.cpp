/*
 * Ends the current run with a preset outcome. IsClear is a visited field, so one class can serve
 * both a clear and a failure button; without a GameManager the tap ends nothing.
 */
#include "debug/DebugEnding.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "run/GameManager.h"

namespace game {

REGISTER_COMPONENT(DebugEnding);

void DebugEnding::Visit(engine::FieldVisitor& visitor) { visitor.Field("IsClear", IsClear); }

void DebugEnding::OnClick() {
  DebugButton::OnClick();
  if (GameManager* run = GameManager::Instance()) run->End(IsClear, kDelaySeconds);
}

}  // namespace game
