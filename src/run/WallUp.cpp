/*
 * Plays every listed tween forward once when the player first enters the trigger, then lets a
 * routine reverse and deactivate one random pick.
 */
#include "run/WallUp.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineWaits.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(WallUp);

void WallUp::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("ListTween", ListTween);
  visitor.Field("wasActive", wasActive);
}

void WallUp::OnTriggerEnter(engine::Collider& other) {
  if (wasActive || !other.GetObject().CompareTag("Player")) return;
  wasActive = true;
  for (const auto& tween : ListTween) {
    if (tween) tween->PlayForward();
  }
  // With an empty list there is no index to draw.
  if (ListTween.empty()) return;
  StartRoutine(OpenGap(ListTween[engine::Random::Range(0, static_cast<int>(ListTween.size()))]));
}

engine::Routine WallUp::OpenGap(engine::Ref<RunTween> dropping) {
  co_await engine::WaitForSeconds(0.4);
  if (dropping) dropping->PlayReverse();
  // The pick is deactivated 0.6 seconds after the trigger: 0.4 before reversing plus 0.2 here.
  co_await engine::WaitForSeconds(0.2);
  if (dropping) dropping->GetObject().SetActive(false);
}

}  // namespace game
