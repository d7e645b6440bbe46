/*
 * Cycles a label through the strings of TextColor. Start launches a wait as long as ParentScale's
 * tween, or none without one; until it ends frameIndex stays -1 and Update does nothing.
 */
#include "meta/CompleteTextAnimation.h"

#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(CompleteTextAnimation);

void CompleteTextAnimation::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("myLabel", myLabel);
  visitor.Field("ParentScale", ParentScale);
}

void CompleteTextAnimation::Start() {
  if (!myLabel) myLabel = GetComponent<engine::UILabel>();
  StartRoutine(WaitForBanner());
}

engine::Routine CompleteTextAnimation::WaitForBanner() {
  co_await engine::WaitForSeconds(ParentScale ? ParentScale->Duration() : 0.0f);
  frameIndex = 0;
}

void CompleteTextAnimation::Update() {
  if (frameIndex < 0 || engine::Time::FrameCount() % kFramesPerStep != 0) return;
  if (myLabel) myLabel->SetText(TextColor[frameIndex]);
  // After index 6, the last string, the remainder brings the index back to 0.
  frameIndex = (frameIndex + 1) % static_cast<int>(TextColor.size());
}

}  // namespace game
