// The ball meeting the course: collisions and triggers by tag.
#include <cmath>

#include "ads/CustomVibration.h"
#include "app/Define.h"
#include "app/MainManager.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "run/GameManager.h"
#include "run/Metter.h"
#include "run/Player.h"
#include "run/Rail.h"
#include "audio/GameAudio.h"
#include "run/RunTween.h"

namespace game {

void Player::OnCollisionEnter(const engine::Collision& collision) {
  if (!IsRunPlaying()) return;
  engine::Object& other = collision.GetObject();
  const std::string& tag = other.Tag();
  if (tag == "JumpPlatform") {
    engine::Physics::SetGravity({0.0f, Player::kJumpGravity, 0.0f});
    Jump();
  } else if (tag == "Rails") {
    LandOnRail(other);
  } else if (tag == "Floor" || tag == "Fence") {
    LandOnFloor(other);
  } else if (tag == "Block") {
    HitObstacle(other, HitBlockDown, 0, true);
  } else if (tag == "Toge") {
    HitObstacle(other, HitTogeDown, 0, true);
  } else if (tag == "TogeRed") {
    HitObstacle(other, HitTogeDown, 1, true);
  } else if (tag == "TogeSilver") {
    HitObstacle(other, HitTogeDown, 2, true);
  } else if (tag == "TogeBaby") {
    HitObstacle(other, HitTogeBabyDown, 0, false);
  } else if (tag == "Metter") {
    LandOnPlate(other);
  } else if (tag == "Goal") {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    Squash();
  }
}

void Player::OnCollisionExit(const engine::Collision& collision) {
  const std::string& tag = collision.Tag();
  if (tag == "Rails") {
    if (rig) rig->SetVelocity(glm::vec3(0.0f));
    NeedStopHaptic = true;
  } else if (tag == "Floor") {
    // A clock rather than a routine: contacts come and go every few steps while rolling.
    fallingAt_ = engine::Time::GameTimeExact() + 0.25;
  } else if (tag == "JumpPlatform") {
    IsFalling = false;
    LimitPerFloor = 12.0f;
  }
}

void Player::OnTriggerEnter(engine::Collider& other) {
  if (!IsRunPlaying()) return;
  engine::Object& piece = other.GetObject();
  const std::string& tag = piece.Tag();
  GameManager* run = Manager();
  if (tag == "Metter") {
    if (tweenRotation) tweenRotation->SetEnabled(false);
    if (SphereParrent) SphereParrent->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SetTrigger("new_preland");
  } else if (tag == "Tunnel") {
    if (CurrentScale() > kTunnelScale) {
      CustomVibration::Do(EVibrationType::Failed, false);
      Scale(-1000.0f);
    }
    IsInTunnel = true;
    StartRoutine(LeaveTunnel());
  } else if (tag == "Food") {
    piece.SetActive(false);
    run->AddScoreFood();
    Scale(HitFoodUp);
    run->ShowFoodEffect(piece.GetTransform().Position());
  } else if (tag == "FloorGameOver") {
    FallOff();
  } else if (tag == "Goal") {
    IsGoaling = true;
    HideEffect();
  } else if (tag == "BACK_TO_ROLL") {
    SetTrigger("new_preroll");
  }
}

void Player::OnTriggerStay(engine::Collider& other) {
  if (!IsRunPlaying() || !other.GetObject().CompareTag("HOLE") || !rig) return;
  glm::vec3 velocity = rig->Velocity();
  velocity.y -= 0.5f;
  rig->SetVelocity(velocity);
}

void Player::Land() {
  if (state == PlayerState::Jumping) {
    isJump_ = false;
    state = PlayerState::Rolling;
    if (tweenRotation) tweenRotation->SetEnabled(true);
  }
  engine::Physics::SetGravity({0.0f, Player::kGravity, 0.0f});
}

void Player::LandOnRail(engine::Object& rail) {
  Land();
  if (rig) rig->SetVelocity({0.0f, -10.0f, 0.0f});
  ApplyRailSpeed();
  const Rail* piece = rail.GetComponentInParent<Rail>();
  if (IsGoaling && piece != nullptr && piece->IsRailGoal) NeedIncreaseSpeedWhenGoalBecauseMrVeskWant = true;
  if (SpeedUpEffectBase) SpeedUpEffectBase->SetActive(true);
  StopTweenAbove(rail);
  NeedStopHaptic = false;
  StopRoutine(railHaptics_);
  railHaptics_ = StartRoutine(RailHaptics());
}

void Player::LandOnFloor(engine::Object& floor) {
  Land();
  const engine::Transform* parent = floor.GetTransform().Parent();
  const engine::Object* reference = &floor;
  if (parent != nullptr && parent->GetObject().Name() == Define::FLOOR_LIMIT) {
    LimitPerFloor = 4.5f;
    if (FallsOffNarrowFloor(parent->GetObject())) return;
    reference = &parent->GetObject();
  } else {
    LimitPerFloor = 10.0f;
  }
  FloorX = reference->GetTransform().Position().x;
  const glm::vec3 position = GetTransform().Position();
  if (lastPosition.y - position.y > 5.0f) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    Squash();
  }
  fallingAt_.reset();
  IsFalling = false;
  isOnFloor = true;
  ApplyFloorSpeed();
  wasUpdateSpeedGoal = false;
  if (SpeedUpEffectBase) SpeedUpEffectBase->SetActive(false);
  lastPosition = position;
  if (floor.Name() != "NONSTOP_FLOOR") StopTweenAbove(floor);
}

bool Player::FallsOffNarrowFloor(const engine::Object& floorLimit) {
  const float offset = GetTransform().Position().x - floorLimit.GetTransform().Position().x;
  if (std::abs(offset) <= LimitPerFloor + 1.25f) return false;
  if (rig) {
    glm::vec3 velocity = rig->Velocity();
    velocity.x += offset > 0.0f ? 7.0f : -7.0f;
    rig->SetVelocity(velocity);
  }
  FallOff();
  return true;
}

void Player::LandOnPlate(engine::Object& plate) {
  GameManager* run = Manager();
  if (const Metter* metter = plate.GetComponent<Metter>()) run->SetxTime(metter->XTime);
  if (SphereParrent) {
    glm::vec3 position = SphereParrent->GetTransform().LocalPosition();
    position.y = 0.55f;
    SphereParrent->GetTransform().SetLocalPosition(position);
  }
  if (tweenRotation) {
    const MainManager* main = MainManager::Instance();
    tweenRotation->style = TweenStyle::Once;
    tweenRotation->from = glm::vec3(0.0f);
    tweenRotation->to = {0.0f, -180.0f, 0.0f};
    tweenRotation->duration = main != nullptr && main->PlayerModelIdx == 1 ? 0.75f : 0.6f;
    tweenRotation->ResetToBeginning();
    tweenRotation->PlayForward();
  }
  if (rig) rig->SetVelocity(glm::vec3(0.0f));
  run->End(true, 2.0f);
}

void Player::ApplyRailSpeed() {
  const bool pattern0 = SpeedPattern() == 0;
  if (!IsGoaling) {
    if (!pattern0) {
      ForwardSpeed = 25.0f;
    } else if (!wasUpdateSpeed) {
      ForwardSpeed += 5.0f;
      wasUpdateSpeed = true;
    }
  } else if (!wasUpdateSpeedGoal) {
    ForwardSpeed = pattern0 ? ForwardSpeed + 10.0f : 30.0f;
    wasUpdateSpeedGoal = true;
  }
}

void Player::ApplyFloorSpeed() {
  if (SpeedPattern() != 0) {
    ForwardSpeed = 20.0f;
  } else if (wasUpdateSpeed) {
    ForwardSpeed -= 5.0f;
    wasUpdateSpeed = false;
  }
}

void Player::HitObstacle(engine::Object& obstacle, float shrink, int effect, bool withSound) {
  if (!isOniMode_) {
    Scale(-shrink);
    if (withSound) GameAudio::PlaySE("Damage");
  }
  obstacle.SetActive(false);
  ShowHitBlockEffect(obstacle.GetTransform().Position(), effect);
}

void Player::ShowHitBlockEffect(glm::vec3 pos, int effect) {
  GameManager* run = Manager();
  if (effect == 0) run->ShowHitBlockEffect(pos);
  else if (effect == 1) run->ShowHitBlockRedEffect(pos);
  else run->ShowHitBlockSilverEffect(pos);
  CustomVibration::Do(EVibrationType::Failed, false);
}

void Player::StopTweenAbove(engine::Object& object) {
  if (RunTween* tween = RunTween::FindInParents(object)) tween->Stop();
}

void Player::Squash() {
  if (!tweenScale) return;
  tweenScale->ResetToBeginning();
  tweenScale->PlayForward();
}

void Player::FallOff() {
  HideEffect();
  LoadRagDoll();
  if (GameManager* run = Manager()) run->End(false, 2.0f);
}

engine::Routine Player::RailHaptics() {
  while (true) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    co_await engine::WaitForSeconds(0.05);
    if (NeedStopHaptic) co_return;
  }
}

engine::Routine Player::LeaveTunnel() {
  co_await engine::WaitForSeconds(0.75);
  IsInTunnel = false;
}

}  // namespace game
