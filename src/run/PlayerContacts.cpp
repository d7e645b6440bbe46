// The ball meeting the course: its reactions to the pieces it touches, by their tags.
#include <cmath>

#include "ads/CustomVibration.h"
#include "app/Define.h"
#include "app/MainManager.h"
#include "audio/GameAudio.h"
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
#include "run/RunTween.h"

namespace game {
namespace {

constexpr float kRailLandingDrop = -10.0f;  // the downward speed a ball lands on a rail with
// The steering room over a narrow floor (one under a "FLOOR_LIMIT") and a wide one, and how far
// past a narrow floor's room the ball may hang before it falls, pushed off sideways.
constexpr float kNarrowFloorLimit = 4.5f;
constexpr float kWideFloorLimit = 10.0f;
constexpr float kNarrowFloorEdge = 1.25f;
constexpr float kFallOffPush = 7.0f;
constexpr float kSquashDrop = 5.0f;       // a landing from higher than this squashes the ball
constexpr float kPlateBallHeight = 0.55f;  // the character's height on the goal plates
// The half turn to face the camera on the plates, for the two goal-turn timings.
constexpr float kPlateTurnSeconds = 0.6f;
constexpr float kPlateTurnSecondsSlow = 0.75f;
// The speed rules: rule 1 sets fixed speeds for rail, floor and goal rail; rule 0 adds to the
// speed it has on a rail and more on the goal rail.
constexpr float kRailSpeed = 25.0f;
constexpr float kFloorSpeed = 20.0f;
constexpr float kGoalRailSpeed = 30.0f;
constexpr float kRailSpeedGain = 5.0f;
constexpr float kGoalRailSpeedGain = 10.0f;
constexpr double kRailHapticSeconds = 0.05;
constexpr double kTunnelSeconds = 0.75;
constexpr float kTunnelCrush = -1000.0f;  // a size change no ball survives
constexpr float kRunEndDelay = 2.0f;
constexpr float kHolePull = 0.5f;  // the downward speed a hole adds each fixed step

}  // namespace

template <float PlayerTuning::*shrink, Player::HitEffect effect, bool withSound>
void Player::HitBy(Player& player, engine::Object& obstacle) {
  player.HitObstacle(obstacle, player.tuning.*shrink, effect, withSound);
}

// Each course piece's effect on the ball, by the tag of the piece it touched. A new piece that
// acts through its tag is one line in one of these tables.
const std::vector<Player::TagReaction>& Player::CollisionEnterReactions() {
  static const std::vector<TagReaction> reactions = {
      {"JumpPlatform", [](Player& player, engine::Object&) { player.TakeOff(); }},
      {"Rails", [](Player& player, engine::Object& rail) { player.LandOnRail(rail); }},
      {"Floor", [](Player& player, engine::Object& floor) { player.LandOnFloor(floor); }},
      {"Fence", [](Player& player, engine::Object& fence) { player.LandOnFloor(fence); }},
      {"Block", &HitBy<&PlayerTuning::hitBlockDown, &GameManager::ShowHitBlockEffect, true>},
      {"Toge", &HitBy<&PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockEffect, true>},
      {"TogeRed", &HitBy<&PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockRedEffect, true>},
      {"TogeSilver", &HitBy<&PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockSilverEffect, true>},
      {"TogeBaby", &HitBy<&PlayerTuning::hitTogeBabyDown, &GameManager::ShowHitBlockEffect, false>},
      {"Metter", [](Player& player, engine::Object& plate) { player.LandOnPlate(plate); }},
      {"Goal", [](Player& player, engine::Object&) { player.TouchGoal(); }},
  };
  return reactions;
}

const std::vector<Player::TagReaction>& Player::CollisionExitReactions() {
  static const std::vector<TagReaction> reactions = {
      {"Rails", [](Player& player, engine::Object&) { player.LeaveRail(); }},
      {"Floor", [](Player& player, engine::Object&) { player.LeaveFloor(); }},
      {"JumpPlatform", [](Player& player, engine::Object&) { player.LeaveJumpPlatform(); }},
  };
  return reactions;
}

const std::vector<Player::TagReaction>& Player::TriggerEnterReactions() {
  static const std::vector<TagReaction> reactions = {
      {"Metter", [](Player& player, engine::Object&) { player.ReachPlates(); }},
      {"Tunnel", [](Player& player, engine::Object&) { player.EnterTunnel(); }},
      {"Food", [](Player& player, engine::Object& food) { player.Eat(food); }},
      {"FloorGameOver", [](Player& player, engine::Object&) { player.FallOff(); }},
      {"Goal", [](Player& player, engine::Object&) { player.EnterGoal(); }},
      {"BACK_TO_ROLL", [](Player& player, engine::Object&) { player.SetTrigger("new_preroll"); }},
  };
  return reactions;
}

void Player::React(const std::vector<TagReaction>& reactions, engine::Object& piece) {
  const std::string& tag = piece.Tag();
  for (const TagReaction& reaction : reactions) {
    if (reaction.tag == tag) return reaction.react(*this, piece);
  }
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
  if (IsRunPlaying()) React(CollisionEnterReactions(), collision.GetObject());
}

void Player::OnCollisionExit(const engine::Collision& collision) { React(CollisionExitReactions(), collision.GetObject()); }

void Player::OnTriggerEnter(engine::Collider& other) {
  if (IsRunPlaying()) React(TriggerEnterReactions(), other.GetObject());
}

void Player::TakeOff() {
  engine::Physics::SetGravity({0.0f, Player::kJumpGravity, 0.0f});
  Jump();
}

void Player::TouchGoal() {
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
  Squash();
}

void Player::LeaveRail() {
  if (parts.rig) parts.rig->SetVelocity(glm::vec3(0.0f));
  NeedStopHaptic = true;
}

void Player::LeaveFloor() {
  // A clock rather than a routine: contacts come and go every few steps while rolling.
  fallingAt_ = engine::Time::GameTimeExact() + kFloorLeaveGrace;
}

void Player::LeaveJumpPlatform() {
  IsFalling = false;
  LimitPerFloor = kLimitAfterJump;
}

void Player::ReachPlates() {
  if (parts.tweenRotation) parts.tweenRotation->SetEnabled(false);
  if (parts.sphereHolder) parts.sphereHolder->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  SetTrigger("new_preland");
}

void Player::EnterTunnel() {
  if (CurrentScale() > kTunnelScale) {
    CustomVibration::Do(EVibrationType::Failed, false);
    Scale(kTunnelCrush);
  }
  IsInTunnel = true;
  StartRoutine(LeaveTunnel());
}

void Player::Eat(engine::Object& food) {
  GameManager* run = Manager();
  food.SetActive(false);
  run->AddScoreFood();
  Scale(tuning.hitFoodUp);
  run->ShowFoodEffect(food.GetTransform().Position());
}

void Player::EnterGoal() {
  IsGoaling = true;
  HideEffect();
}

void Player::OnTriggerStay(engine::Collider& other) {
  if (!IsRunPlaying() || !other.GetObject().CompareTag("HOLE") || !parts.rig) return;
  glm::vec3 velocity = parts.rig->Velocity();
  velocity.y -= kHolePull;
  parts.rig->SetVelocity(velocity);
}

void Player::Land() {
  if (state == PlayerState::Jumping) {
    isJump_ = false;
    state = PlayerState::Rolling;
    if (parts.tweenRotation) parts.tweenRotation->SetEnabled(true);
  }
  engine::Physics::SetGravity({0.0f, Player::kGravity, 0.0f});
}

void Player::LandOnRail(engine::Object& rail) {
  Land();
  if (parts.rig) parts.rig->SetVelocity({0.0f, kRailLandingDrop, 0.0f});
  ApplyRailSpeed();
  const Rail* piece = rail.GetComponentInParent<Rail>();
  if (IsGoaling && piece != nullptr && piece->IsRailGoal) speedUpTowardsGoal = true;
  if (parts.speedUpEffect) parts.speedUpEffect->SetActive(true);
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
    LimitPerFloor = kNarrowFloorLimit;
    if (FallsOffNarrowFloor(parent->GetObject())) return;
    reference = &parent->GetObject();
  } else {
    LimitPerFloor = kWideFloorLimit;
  }
  FloorX = reference->GetTransform().Position().x;
  const glm::vec3 position = GetTransform().Position();
  if (lastPosition.y - position.y > kSquashDrop) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    Squash();
  }
  fallingAt_.reset();
  IsFalling = false;
  isOnFloor = true;
  ApplyFloorSpeed();
  wasUpdateSpeedGoal = false;
  if (parts.speedUpEffect) parts.speedUpEffect->SetActive(false);
  lastPosition = position;
  if (floor.Name() != "NONSTOP_FLOOR") StopTweenAbove(floor);
}

bool Player::FallsOffNarrowFloor(const engine::Object& floorLimit) {
  const float offset = GetTransform().Position().x - floorLimit.GetTransform().Position().x;
  if (std::abs(offset) <= LimitPerFloor + kNarrowFloorEdge) return false;
  if (parts.rig) {
    glm::vec3 velocity = parts.rig->Velocity();
    velocity.x += offset > 0.0f ? kFallOffPush : -kFallOffPush;
    parts.rig->SetVelocity(velocity);
  }
  FallOff();
  return true;
}

void Player::LandOnPlate(engine::Object& plate) {
  GameManager* run = Manager();
  if (const Metter* metter = plate.GetComponent<Metter>()) run->SetxTime(metter->XTime);
  if (parts.sphereHolder) {
    glm::vec3 position = parts.sphereHolder->GetTransform().LocalPosition();
    position.y = kPlateBallHeight;
    parts.sphereHolder->GetTransform().SetLocalPosition(position);
  }
  if (parts.tweenRotation) {
    const MainManager* main = MainManager::Instance();
    parts.tweenRotation->style = TweenStyle::Once;
    parts.tweenRotation->from = glm::vec3(0.0f);
    parts.tweenRotation->to = {0.0f, -180.0f, 0.0f};
    parts.tweenRotation->duration = main != nullptr && main->PlayerModelIdx == 1 ? kPlateTurnSecondsSlow : kPlateTurnSeconds;
    parts.tweenRotation->ResetToBeginning();
    parts.tweenRotation->PlayForward();
  }
  if (parts.rig) parts.rig->SetVelocity(glm::vec3(0.0f));
  run->End(true, kRunEndDelay);
}

void Player::ApplyRailSpeed() {
  const bool pattern0 = SpeedPattern() == 0;
  if (!IsGoaling) {
    if (!pattern0) {
      ForwardSpeed = kRailSpeed;
    } else if (!wasUpdateSpeed) {
      ForwardSpeed += kRailSpeedGain;
      wasUpdateSpeed = true;
    }
  } else if (!wasUpdateSpeedGoal) {
    ForwardSpeed = pattern0 ? ForwardSpeed + kGoalRailSpeedGain : kGoalRailSpeed;
    wasUpdateSpeedGoal = true;
  }
}

void Player::ApplyFloorSpeed() {
  if (SpeedPattern() != 0) {
    ForwardSpeed = kFloorSpeed;
  } else if (wasUpdateSpeed) {
    ForwardSpeed -= kRailSpeedGain;
    wasUpdateSpeed = false;
  }
}

void Player::HitObstacle(engine::Object& obstacle, float shrink, HitEffect effect, bool withSound) {
  if (!isOniMode_) {
    Scale(-shrink);
    if (withSound) GameAudio::PlaySE("Damage");
  }
  obstacle.SetActive(false);
  (Manager()->*effect)(obstacle.GetTransform().Position());
  CustomVibration::Do(EVibrationType::Failed, false);
}

void Player::StopTweenAbove(engine::Object& object) {
  if (RunTween* tween = RunTween::FindInParents(object)) tween->Stop();
}

void Player::Squash() {
  if (!parts.tweenScale) return;
  parts.tweenScale->ResetToBeginning();
  parts.tweenScale->PlayForward();
}

void Player::FallOff() {
  HideEffect();
  LoadRagDoll();
  if (GameManager* run = Manager()) run->End(false, kRunEndDelay);
}

engine::Routine Player::RailHaptics() {
  while (true) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    co_await engine::WaitForSeconds(kRailHapticSeconds);
    if (NeedStopHaptic) co_return;
  }
}

engine::Routine Player::LeaveTunnel() {
  co_await engine::WaitForSeconds(kTunnelSeconds);
  IsInTunnel = false;
}

}  // namespace game
