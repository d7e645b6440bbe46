/*
 * Moves the camera rig a share of the way towards the ball in each LateUpdate, with a follow speed
 * that is itself eased, so changes of pace are gradual. The manager's end event reaches GameEnd,
 * which records the result that LateUpdate then reads once the state is Ending.
 */
#include "run/CameraFollow.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "run/RunTween.h"

namespace game {

REGISTER_COMPONENT(CameraFollow);

namespace {

// Eases towards the target by a share of the way that never overshoots it.
template <typename T>
T EaseTowards(const T& from, const T& to, float share) {
  // A share of 5, from a half-second frame at speed 10, is cut to 1 and lands on the target.
  return glm::mix(from, to, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace

void CameraFollow::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("player", player);
  visitor.Field("FollowSpeed", FollowSpeed);
  visitor.Field("IsGameClear", IsGameClear);
  visitor.Field("tweenRotation", tweenRotation);
}

void CameraFollow::Awake() {
  manager_ = GameManager::Instance();
  if (!manager_) return;
  engine::Ref<CameraFollow> self(this);
  // The callback holds a Ref and tests it, so it does nothing once the component is gone.
  gameEndToken_ = manager_->OnGameEnd.Add([self](bool isClear) {
    if (self) self->GameEnd(isClear);
  });
}

void CameraFollow::OnDestroy() {
  if (manager_) manager_->OnGameEnd.Remove(gameEndToken_);
}

void CameraFollow::GameEnd(bool isClear) {
  IsGameClear = isClear;
  const Player* ball = Ball();
  // A death by block skips the tilt.
  const bool shrankToDeath = ball != nullptr && ball->DieByBlock();
  if (!isClear && !shrankToDeath && tweenRotation) tweenRotation->PlayForward();
}

void CameraFollow::LateUpdate() {
  const Player* ball = Ball();
  if (ball == nullptr) return;
  if (RunEnded() && IsGameClear) return;
  const float dt = engine::Time::DeltaTime();
  engine::Transform& rig = GetTransform();
  const glm::vec3 at = rig.Position();
  const glm::vec3 ballAt = ball->GetTransform().Position();
  float targetZ = at.z;
  if (RunEnded()) {
    // targetZ stays at the rig's own z here, so only the height still follows while the speed
    // fades.
    FollowSpeed = EaseTowards(FollowSpeed, 0.0f, dt);
  } else {
    const bool jumping = ball->IsJump();
    // With dt 0.02 the share is 0.04, so a jump takes the speed from 10 to 9.76 in its first
    // frame.
    FollowSpeed = EaseTowards(FollowSpeed, jumping ? kJumpFollowRate : kFollowRate, 2.0f * dt);
    targetZ = ballAt.z - (jumping ? kJumpFollowDistance : kFollowDistance);
  }
  rig.SetPosition(EaseTowards(at, glm::vec3(at.x, ballAt.y, targetZ), dt * FollowSpeed));
}

Player* CameraFollow::Ball() {
  if (!player) player = engine::FindObjectOfType<Player>();
  return player.Get();
}

bool CameraFollow::RunEnded() const { return manager_ && manager_->state == GameManager::State::Ending; }

}  // namespace game
