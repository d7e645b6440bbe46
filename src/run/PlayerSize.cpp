// The ball's size: animated changes, death by shrinking, and the two timed items.
#include "engine/core/RoutineWaits.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "profile/UserData.h"
#include "run/GameManager.h"
#include "run/ModelAnimator.h"
#include "run/Player.h"
#include "run/RunTween.h"

namespace game {

// Snapping a running tween to its targetScale first makes quick changes add up from the intended
// size: at 1.0, two offsets of 0.2 give 1.4 even when the second arrives halfway through the
// first.
void Player::Scale(float scaleOffset) {
  if (RunTween* tween = RunTween::Find(GetObject(), TweenKind::Scale); tween != nullptr && tween->IsPlaying()) {
    tween->Stop();
    GetTransform().SetLocalScale(targetScale);
  }
  IsScaling = true;
  // A FinishScaling left over from the previous change would clear IsScaling while the new tween
  // is still running.
  if (!IsStartingAnimation) StopRoutine(scaleRoutine_);
  if (SpeedPattern() == 0) {
    // The limit is tested before the step, so a ForwardSpeed of 37.5 still rises to 39. An offset
    // of zero counts as shrinking.
    if (scaleOffset <= 0.0f) ForwardSpeed -= 1.5f;
    else if (ForwardSpeed < 38.0f) ForwardSpeed += 1.5f;
  }
  targetScale = GetTransform().LocalScale() + glm::vec3(scaleOffset);
  if (targetScale.x > tuning.maxScale) targetScale = glm::vec3(tuning.maxScale);
  float duration = 0.2f;
  // An offset below -999 is a command, not an amount: it sets the fixed tunnel size over a longer
  // time. Being tested first, it skips the minimum-size check and cannot kill.
  if (scaleOffset < -999.0f) {
    targetScale = glm::vec3(kTunnelScale);
    duration = 0.5f;
  } else if (scaleOffset < 0.0f && targetScale.x < tuning.minScale) {
    // This call replaces targetScale with 2, so the tween begun below grows the dying player
    // instead of finishing the shrink.
    DieByShrinking();
  }
  RunTween::Begin(GetObject(), TweenKind::Scale, targetScale, duration).curve = tuning.scaleCurve;
  scaleRoutine_ = StartRoutine(FinishScaling(duration));
}

// Waits as long as the tween runs, then takes the size actually reached as targetScale, the base
// that a later interrupted Scale snaps to.
engine::Routine Player::FinishScaling(float duration) {
  co_await engine::WaitForSeconds(duration);
  IsScaling = false;
  targetScale = GetTransform().LocalScale();
}

// Swaps the rolling setup for the dying one: capsule instead of sphere collider, no rotation
// tween, holder turned back to identity, root motion on. Each part is optional and skipped when
// unset.
void Player::DieByShrinking() {
  dieByBlock_ = true;
  if (parts.sphereCollider) parts.sphereCollider->SetEnabled(false);
  if (parts.capsuleCollider) parts.capsuleCollider->SetEnabled(true);
  if (parts.tweenRotation) parts.tweenRotation->SetEnabled(false);
  if (parts.sphereHolder) parts.sphereHolder->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (parts.animator) parts.animator->SetApplyRootMotion(true);
  SetTrigger("dead_by_toge");
  targetScale = glm::vec3(2.0f);
  HideEffect();
  if (const auto blood = engine::Resources::Load<engine::Object>("Prefabs/Effect/BloodEffect")) {
    engine::Instantiate(*blood, GetTransform().Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  }
  if (GameManager* run = Manager()) run->End(false, 2.0f);
}

void Player::SetOniMode() {
  isOniMode_ = true;
  if (GameManager* run = Manager()) run->CountDownStatus(UserData::ItemTime(), 0);
  // The gauge and the timer get the same ItemTime. Passing the flag as a member pointer lets one
  // routine serve both items.
  StartRoutine(ItemTimer(parts.oniModeEffect, &Player::isOniMode_, UserData::ItemTime()));
}

void Player::SetMagnet() {
  haveManget_ = true;
  if (GameManager* run = Manager()) run->CountDownStatus(UserData::ItemTime(), 1);
  StartRoutine(ItemTimer(parts.magnetEffect, &Player::haveManget_, UserData::ItemTime()));
}

// Each pickup runs its own timer; the first to finish switches the item off.
engine::Routine Player::ItemTimer(engine::Ref<engine::Object> effect, bool Player::*active, float seconds) {
  if (effect) effect->SetActive(true);
  co_await engine::WaitForSeconds(seconds);
  if (effect) effect->SetActive(false);
  // The flag outlasts the visible effect by half a second, so an item time of 5 keeps the item
  // active for 5.5 seconds.
  co_await engine::WaitForSeconds(0.5);
  this->*active = false;
}

// Clears both items whichever is running. Timers already waiting are not stopped; they still
// switch their effect and flag off when they end.
void Player::HideEffect() {
  if (parts.magnetEffect) parts.magnetEffect->SetActive(false);
  if (parts.oniModeEffect) parts.oniModeEffect->SetActive(false);
  if (GameManager* run = Manager()) run->StopCountDownStatus();
  isOniMode_ = false;
  haveManget_ = false;
}

}  // namespace game
