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

// What shrinks the ball, how much (one of the tuning's hits), the burst it leaves and whether it
// sounds. A new obstacle is one line here.
const std::vector<Player::Obstacle>& Player::Obstacles() {
  // Built on the first call and kept unchanged for the rest of the program, so the pointers
  // FindObstacle hands out stay valid.
  static const std::vector<Obstacle> obstacles = {
      {"Block", &PlayerTuning::hitBlockDown, &GameManager::ShowHitBlockEffect, true},
      {"Toge", &PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockEffect, true},
      {"TogeRed", &PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockRedEffect, true},
      {"TogeSilver", &PlayerTuning::hitTogeDown, &GameManager::ShowHitBlockSilverEffect, true},
      {"TogeBaby", &PlayerTuning::hitTogeBabyDown, &GameManager::ShowHitBlockEffect, false},
  };
  return obstacles;
}

// Tags must match in full, so "TogeRed" never falls under "Toge" and the order of the lines does
// not matter. A null result means the piece does not shrink the ball.
const Player::Obstacle* Player::FindObstacle(std::string_view tag) {
  for (const Obstacle& obstacle : Obstacles()) {
    if (obstacle.tag == tag) return &obstacle;
  }
  return nullptr;
}

bool Player::IsObstacleTag(std::string_view tag) { return FindObstacle(tag) != nullptr; }

// Every other course piece's effect on the ball, by how it meets the piece and the piece's tag.
// A new piece that acts through its tag is one line here.
const std::vector<Player::TagReaction>& Player::Reactions() {
  using enum Contact;
  // The same tag may stand under several contacts: "Metter" acts once as a trigger ahead of the
  // landing and again as a solid plate. The lambdas capture nothing, which lets them be stored as
  // plain function pointers, and being written inside a member function they may call the private
  // reactions.
  static const std::vector<TagReaction> reactions = {
      {Touch, "JumpPlatform", [](Player& player, engine::Object&) { player.TakeOff(); }},
      {Touch, "Rails", [](Player& player, engine::Object& rail) { player.LandOnRail(rail); }},
      {Touch, "Floor", [](Player& player, engine::Object& floor) { player.LandOnFloor(floor); }},
      {Touch, "Fence", [](Player& player, engine::Object& fence) { player.LandOnFloor(fence); }},
      {Touch, "Metter", [](Player& player, engine::Object& plate) { player.LandOnPlate(plate); }},
      {Touch, "Goal", [](Player& player, engine::Object&) { player.TouchGoal(); }},
      {Leave, "Rails", [](Player& player, engine::Object&) { player.LeaveRail(); }},
      {Leave, "Floor", [](Player& player, engine::Object&) { player.LeaveFloor(); }},
      {Leave, "JumpPlatform", [](Player& player, engine::Object&) { player.LeaveJumpPlatform(); }},
      {Enter, "Metter", [](Player& player, engine::Object&) { player.ReachPlates(); }},
      {Enter, "Tunnel", [](Player& player, engine::Object&) { player.EnterTunnel(); }},
      {Enter, "Food", [](Player& player, engine::Object& food) { player.Eat(food); }},
      {Enter, "FloorGameOver", [](Player& player, engine::Object&) { player.FallOff(); }},
      {Enter, "Goal", [](Player& player, engine::Object&) { player.EnterGoal(); }},
      {Enter, "BACK_TO_ROLL", [](Player& player, engine::Object&) { player.SetTrigger("new_preroll"); }},
  };
  return reactions;
}

// Runs the first line that matches both contact and tag, then stops looking, so a second line with
// the same pair would never run. A piece without a match is ignored.
void Player::React(Contact contact, engine::Object& piece) {
  const std::string& tag = piece.Tag();
  for (const TagReaction& reaction : Reactions()) {
    if (reaction.contact == contact && reaction.tag == tag) return reaction.react(*this, piece);
  }
}

void Player::OnCollisionEnter(const engine::Collision& collision) {
  if (!IsRunPlaying()) return;
  engine::Object& piece = collision.GetObject();
  // Obstacles are looked up first and end the call here, so an obstacle's tag given a Touch line
  // in Reactions() would have no effect.
  if (const Obstacle* obstacle = FindObstacle(piece.Tag())) return HitObstacle(piece, *obstacle);
  React(Contact::Touch, piece);
}

// Unlike touches and triggers, leaving is handled even when the run is not playing. That way a
// rail left after the run has ended still sets NeedStopHaptic and lets RailHaptics finish.
void Player::OnCollisionExit(const engine::Collision& collision) { React(Contact::Leave, collision.GetObject()); }

void Player::OnTriggerEnter(engine::Collider& other) {
  if (IsRunPlaying()) React(Contact::Enter, other.GetObject());
}

void Player::TakeOff() {
  // The jump flies under the weaker pull of -20. It stays in force until Land puts -25 back, so
  // each landing that may follow a jump has to go through Land.
  engine::Physics::SetGravity({0.0f, Player::kJumpGravity, 0.0f});
  Jump();
}

void Player::TouchGoal() {
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
  Squash();
}

void Player::LeaveRail() {
  if (parts.rig) parts.rig->SetVelocity(glm::vec3(0.0f));
  // RailHaptics reads this after its current wait, so the buzzing ends within about 0.05 seconds,
  // without another pulse.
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
  // The tween is switched off before the rotation is reset to none, as a running tween would turn
  // the holder away again.
  if (parts.tweenRotation) parts.tweenRotation->SetEnabled(false);
  if (parts.sphereHolder) parts.sphereHolder->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  SetTrigger("new_preland");
}

void Player::EnterTunnel() {
  // A ball of exactly 4.55 still fits; one of 4.6 is crushed. The tunnel flag and its timer are
  // set in both cases.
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
  // From here on ApplyRailSpeed uses its goal rules, and LandOnRail lets a goal rail start the
  // steady gain. Both read the flag at the landing, so this trigger has to be met before the goal
  // rail.
  IsGoaling = true;
  HideEffect();
}

void Player::OnTriggerStay(engine::Collider& other) {
  if (!IsRunPlaying() || !other.GetObject().CompareTag("HOLE") || !parts.rig) return;
  glm::vec3 velocity = parts.rig->Velocity();
  // The pull adds up for as long as the ball stays over the hole: ten steps make it 5 units per
  // second faster downwards. Sideways and forward speed are kept.
  velocity.y -= kHolePull;
  parts.rig->SetVelocity(velocity);
}

void Player::Land() {
  if (state == PlayerState::Jumping) {
    isJump_ = false;
    state = PlayerState::Rolling;
    if (parts.tweenRotation) parts.tweenRotation->SetEnabled(true);
  }
  // Done on every landing, jump or not, since the gravity set by TakeOff must not outlast the
  // flight.
  engine::Physics::SetGravity({0.0f, Player::kGravity, 0.0f});
}

void Player::LandOnRail(engine::Object& rail) {
  Land();
  if (parts.rig) parts.rig->SetVelocity({0.0f, kRailLandingDrop, 0.0f});
  ApplyRailSpeed();
  const Rail* piece = rail.GetComponentInParent<Rail>();
  // Needs both the goal trigger and a rail marked as the goal's; the Rail component may sit on a
  // parent of the touched piece.
  if (IsGoaling && piece != nullptr && piece->IsRailGoal) speedUpTowardsGoal = true;
  if (parts.speedUpEffect) parts.speedUpEffect->SetActive(true);
  StopTweenAbove(rail);
  // The flag must be cleared before the new loop starts, or that loop would end after one pulse.
  // Stopping the old loop first keeps two from buzzing at once when the ball passes from rail to
  // rail.
  NeedStopHaptic = false;
  StopRoutine(railHaptics_);
  railHaptics_ = StartRoutine(RailHaptics());
}

void Player::LandOnFloor(engine::Object& floor) {
  Land();
  const engine::Transform* parent = floor.GetTransform().Parent();
  const engine::Object* reference = &floor;
  // A narrow floor is recognised by its direct parent's name. That parent, not the touched piece,
  // then gives the middle for steering.
  if (parent != nullptr && parent->GetObject().Name() == Define::FLOOR_LIMIT) {
    LimitPerFloor = kNarrowFloorLimit;
    // LimitPerFloor has to be set before this call, which reads it. When the ball falls off, the
    // rest of the landing is skipped, so the pending fall and the last position stay as they were.
    if (FallsOffNarrowFloor(parent->GetObject())) return;
    reference = &parent->GetObject();
  } else {
    LimitPerFloor = kWideFloorLimit;
  }
  FloorX = reference->GetTransform().Position().x;
  const glm::vec3 position = GetTransform().Position();
  // Compares with the height stored before this landing, so lastPosition is updated further down.
  // Coming from 12 to 6.5 is a drop of 5.5 and squashes the ball; a drop of exactly 5 does not.
  if (lastPosition.y - position.y > kSquashDrop) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    Squash();
  }
  // Cancels the deadline set by LeaveFloor, so rolling from one floor piece to the next within the
  // grace is no fall.
  fallingAt_.reset();
  IsFalling = false;
  isOnFloor = true;
  ApplyFloorSpeed();
  // Lets the next goal rail give its speed again.
  wasUpdateSpeedGoal = false;
  if (parts.speedUpEffect) parts.speedUpEffect->SetActive(false);
  lastPosition = position;
  // A moving floor is halted once the ball is on it, except one with this exact name, which keeps
  // moving under the ball.
  if (floor.Name() != "NONSTOP_FLOOR") StopTweenAbove(floor);
}

bool Player::FallsOffNarrowFloor(const engine::Object& floorLimit) {
  const float offset = GetTransform().Position().x - floorLimit.GetTransform().Position().x;
  // The ball may be up to 4.5 + 1.25 = 5.75 from the middle. With the floor at x = 2, a ball at
  // 7.75 stays on, while one at 8 is pushed by +7, away from the middle, and falls.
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
  // The plate's XTime is passed on before End is called below, so the run ends with it already
  // set. A plate without a Metter leaves the value alone.
  if (const Metter* metter = plate.GetComponent<Metter>()) run->SetxTime(metter->XTime);
  if (parts.sphereHolder) {
    glm::vec3 position = parts.sphereHolder->GetTransform().LocalPosition();
    position.y = kPlateBallHeight;
    parts.sphereHolder->GetTransform().SetLocalPosition(position);
  }
  if (parts.tweenRotation) {
    const MainManager* main = MainManager::Instance();
    // The rolling tween is reused for a single half turn. Its new settings are in place before it
    // is rewound and played, so the turn starts from 0 degrees.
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

// Under rule 0 the flags make each gain count once: from 20 the first rail gives 25, and further
// rails without a floor between them keep 25. A goal rail reached at 25 then gives 35, while under
// the other rule it sets 30 whatever the speed was.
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
    // Under rule 0 just the gain of an ordinary rail is taken back, and wasUpdateSpeed shows
    // whether there is one: 25 returns to 20, and a second floor changes nothing.
    ForwardSpeed = kFloorSpeed;
  } else if (wasUpdateSpeed) {
    ForwardSpeed -= kRailSpeedGain;
    wasUpdateSpeed = false;
  }
}

void Player::HitObstacle(engine::Object& piece, const Obstacle& obstacle) {
  // In oni mode the ball keeps its size and no sound plays, yet the piece still vanishes with its
  // burst and vibration. Otherwise the table's member pointer picks the amount, for example -1.75
  // for a "Block".
  if (!isOniMode_) {
    Scale(-(tuning.*obstacle.shrink));
    if (obstacle.withSound) GameAudio::PlaySE("Damage");
  }
  piece.SetActive(false);
  (Manager()->*obstacle.effect)(piece.GetTransform().Position());
  CustomVibration::Do(EVibrationType::Failed, false);
}

void Player::StopTweenAbove(engine::Object& object) {
  // Searches upwards from the piece, since the tween that moves it may belong to a parent; pieces
  // without one are left alone.
  if (RunTween* tween = RunTween::FindInParents(object)) tween->Stop();
}

void Player::Squash() {
  if (!parts.tweenScale) return;
  // Rewinding first makes a second squash start over, even when the previous one is still playing.
  parts.tweenScale->ResetToBeginning();
  parts.tweenScale->PlayForward();
}

// The losing end of a run, shared by the "FloorGameOver" trigger and the narrow floor's edge.
void Player::FallOff() {
  HideEffect();
  LoadRagDoll();
  if (GameManager* run = Manager()) run->End(false, kRunEndDelay);
}

engine::Routine Player::RailHaptics() {
  while (true) {
    CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
    co_await engine::WaitForSeconds(kRailHapticSeconds);
    // Checked after the wait, so each rail gives at least one pulse, even when the ball leaves it
    // at once.
    if (NeedStopHaptic) co_return;
  }
}

engine::Routine Player::LeaveTunnel() {
  co_await engine::WaitForSeconds(kTunnelSeconds);
  // The tunnel ends by time, 0.75 seconds after entry, and not by leaving a trigger.
  IsInTunnel = false;
}

}  // namespace game
