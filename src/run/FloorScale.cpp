/*
 * Starts a floor's fold tweens when the player first enters its trigger, either both at once or as
 * a timed routine on one half.
 */
#include "run/FloorScale.h"

#include "engine/core/RoutineWaits.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(FloorScale);

void FloorScale::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("TwScale", TwScale);
  visitor.Field("TwScale2", TwScale2);
  visitor.Field("IsDoubleScale", IsDoubleScale);
  visitor.Field("wasShoot", wasShoot);
}

void FloorScale::OnTriggerEnter(engine::Collider& other) {
  if (wasShoot || !other.GetObject().CompareTag("Player")) return;
  // Set before anything starts, so a second entry can't restart the fold.
  wasShoot = true;
  if (!IsDoubleScale) {
    StartRoutine(Fold());
    return;
  }
  if (TwScale) TwScale->PlayForward();
  if (TwScale2) TwScale2->PlayForward();
}

engine::Routine FloorScale::Fold() {
  co_await engine::WaitForSeconds(0.25);
  // The tween may be destroyed during a wait, so the reference is tested again after each one.
  if (!TwScale) co_return;
  // The extra 0.1 lets a tween finish before the next begins: a duration of 0.3 waits 0.4.
  const double step = TwScale->duration + 0.1;
  TwScale->PlayForward();
  co_await engine::WaitForSeconds(step);
  if (!TwScale) co_return;
  TwScale->PlayReverse();
  co_await engine::WaitForSeconds(step);
  if (!TwScale) co_return;
  engine::Transform& half = TwScale->GetTransform();
  glm::vec3 position = half.LocalPosition();
  position.x = 6.0f;
  half.SetLocalPosition(position);
  half.SetLocalScale({-1.0f, 1.0f, 1.0f});
  // The new range keeps x negative, so the half stays mirrored while it folds.
  TwScale->from = {-1.0f, 1.0f, 1.0f};
  TwScale->to = {-0.25f, 1.0f, 1.0f};
  TwScale->PlayForward();
  co_await engine::WaitForSeconds(step);
  if (TwScale) TwScale->PlayReverse();
}

}  // namespace game
