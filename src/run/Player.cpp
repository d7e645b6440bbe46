#include "run/Player.h"


#include <algorithm>
#include <cmath>

#include "app/Define.h"
#include "app/MainManager.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "run/Food.h"
#include "run/GameManager.h"
#include "run/ModelAnimator.h"
#include "run/RunTween.h"

namespace game {

REGISTER_COMPONENT(Player);

namespace {

constexpr int kHoldConstraints = engine::kFreezePositionY | engine::kFreezeRotation;  // 116
constexpr float kMagnetRadius = 11.0f;
// Where the ball's body sits above its floor before the start, and once the run begins.
constexpr float kWaitingHeight = 2.35f;
constexpr float kRunningHeight = 2.25f;
constexpr float kFogAtRest = -50.0f;
// Held still this long after the tap, then rolling starts this much later.
constexpr double kStartHoldSeconds = 1.2;
constexpr double kRollDelaySeconds = 0.25;
constexpr float kStartRollSeconds = 0.4f;  // one turn of the rolling tween once running
// Off the jump the ball never rises faster than this.
constexpr float kMaxRiseSpeed = 11.0f;
// A jump aims this high above and this far along from where it left.
constexpr float kJumpHeight = 24.0f;
constexpr float kJumpLength = 52.0f;
// Near the top of a jump the rise eases out at this rate, and holds once it is this slow.
constexpr float kJumpTopMargin = 5.0f;
constexpr float kJumpEaseRate = 10.0f;
constexpr float kJumpHoldSpeed = 0.5f;
constexpr float kJumpStateDelay = 0.5f;  // seconds until a jump counts as Jumping
// On the goal rail the speed grows by this each second, up to the cap.
constexpr float kGoalAcceleration = 1.25f;
constexpr float kGoalSpeedCap = 40.0f;
// How fast the moving speed follows the aimed speed, in speed rule 1 and in rule 0.
constexpr float kSpeedEaseRate = 10.0f;
constexpr float kSpeedEaseRateClassic = 7.0f;
// In speed rule 0 the shrinking ball slows towards this.
constexpr float kSlowestClassicSpeed = 17.0f;
constexpr float kTunnelCentringRate = 5.0f;
// Each unit of size takes this off the steering room.
constexpr float kSteerRoomPerScale = 0.1f;
// The fog line rises this much for each stretch of course, from its base, easing at this rate.
constexpr float kFogStretch = -100.0f;
constexpr float kFogRisePerStretch = 20.0f;
constexpr float kFogBase = -60.0f;
constexpr float kFogEaseRate = 2.0f;
// The tap that starts a run lands between the status bar and this share of the height, right of
// this share of the width.
constexpr float kStartTapTop = 0.9f;
constexpr float kStartTapLeft = 0.25f;
// Room for every collider within the magnet's reach on a busy course, so the first pull
// does not grow the list.
constexpr std::size_t kNearbyCapacity = 64;

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Every course lies within these; a ball beyond them has no floor to come back to (a stage
// without one, or with coordinates no course has) and would otherwise fall for ever.
constexpr float kLostBelowY = -1000.0f;
constexpr float kLostBeyond = 1.0e6f;

bool IsLost(glm::vec3 position) {
  const bool finite = std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
  return !finite || position.y < kLostBelowY || glm::any(glm::greaterThan(glm::abs(position), glm::vec3(kLostBeyond)));
}

// The worn skin; a stored index past the skin list wears the nearest skin in it.
int WornSkin() { return std::clamp(UserData::CharaSkinIdx(), 0, static_cast<int>(Define::PlayerPrefabName.size()) - 1); }

}  // namespace

GameManager* Player::Manager() { return GameManager::Instance(); }

bool Player::IsRunPlaying() {
  const GameManager* manager = Manager();
  return manager != nullptr && manager->state == GameManager::State::Playing;
}

int Player::SpeedPattern() {
  const MainManager* main = MainManager::Instance();
  return main != nullptr ? main->PlayerSpeedPatternIdx : 1;
}

void Player::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("ForwardSpeed", ForwardSpeed);
  visitor.Field("increaseSpeed", increaseSpeed);
  visitor.Field("TurnSpeed", tuning.turnSpeed);
  visitor.Field("DieEatSpeed", DieEatSpeed);
  visitor.Field("scaleCurve", tuning.scaleCurve);
  visitor.Field("JumpForce", tuning.jumpForce);
  visitor.Field("SpeedUpEffectBase", parts.speedUpEffect);
  visitor.Field("LimitPerFloor", LimitPerFloor);
  visitor.Field("debugStartScaleValue", tuning.debugStartScale);
  visitor.Field("MinScale", tuning.minScale);
  visitor.Field("MaxScale", tuning.maxScale);
  visitor.Field("StartScale", tuning.startScale);
  visitor.Field("HitBlockDown", tuning.hitBlockDown);
  visitor.Field("HitTogeDown", tuning.hitTogeDown);
  visitor.Field("HitTogeBabyDown", tuning.hitTogeBabyDown);
  visitor.Field("HitFoodUp", tuning.hitFoodUp);
  visitor.Field("tweenRotation", parts.tweenRotation);
  visitor.Field("SphereParrent", parts.sphereHolder);
  visitor.Field("StatusTopY", tuning.statusTopY);
  visitor.Field("magnetEffect", parts.magnetEffect);
  visitor.Field("onimodeEffect", parts.oniModeEffect);
  visitor.Field("spherecol", parts.sphereCollider);
  visitor.Field("capsulecol", parts.capsuleCollider);
  visitor.Field("tweenScale", parts.tweenScale);
}

void Player::Awake() {
  state = PlayerState::Rolling;
  parts.rig = GetComponent<engine::Rigidbody>();
  engine::Physics::SetGravity({0.0f, kGravity, 0.0f});
  SetFog(kFogAtRest);
  const GameManager* manager = Manager();
  const float start = manager != nullptr && manager->IsDeveModeTestCourse ? tuning.debugStartScale : tuning.startScale;
  GetTransform().SetLocalScale(glm::vec3(start));
  targetScale = glm::vec3(start);
  if (parts.rig) {
    heldConstraints_ = parts.rig->Constraints();
    parts.rig->SetConstraints(kHoldConstraints);
  }
  SetHeight(kWaitingHeight);
  RunTween::Prepare(GetObject(), TweenKind::Scale);  // the size changes' tween, made before the run
  nearby_.reserve(kNearbyCapacity);
  LoadCharacter();
  if (GameManager* run = Manager()) {
    engine::Ref<Player> self(this);
    run->OnGameStart.Add([self] {
      if (self) self->GameStart();
    });
  }
  if (Define::IsIphoneX()) tuning.statusTopY = 0.25f;
}

void Player::OnEnable() {
  engine::Ref<Player> self(this);
  charaToken_ = UserData::OnChangeCharaIndex.Add([self](int idx) {
    if (self) self->ChangeChara(idx);
  });
}

void Player::OnDisable() {
  UserData::OnChangeCharaIndex.Remove(charaToken_);
  SetFog(kFogAtRest);
}

void Player::SetFog(float height) {
  if (parts.buildingMaterial) parts.buildingMaterial->SetFloat("_FogMinHeight", height);
}

void Player::LoadCharacter() {
  if (character_) engine::Destroy(character_.Get());
  character_ = nullptr;
  const int skin = WornSkin();
  const std::string path = Define::SkinPrefabPath(skin);
  engine::Log::Info("Player wears skin {}: {}", skin, path);
  const auto prefab = engine::Resources::Load<engine::Object>(path);
  if (prefab && parts.sphereHolder) {
    character_ = engine::Instantiate(*prefab, &parts.sphereHolder->GetTransform());
    parts.animator = character_->GetComponentInChildren<ModelAnimator>(true);
  }
  IsCharacterLoaded = true;
}

void Player::ChangeChara(int /*idx*/) {
  const GameManager* manager = Manager();
  if (manager != nullptr && manager->state == GameManager::State::Ending) return;
  IsCharacterLoaded = false;
  LoadCharacter();
}

void Player::LoadRagDoll() {
  if (parts.tweenRotation) parts.tweenRotation->SetEnabled(false);
  if (!parts.sphereHolder) return;
  parts.sphereHolder->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (character_) character_->SetActive(false);
  const auto prefab = engine::Resources::Load<engine::Object>(Define::SkinPrefabPath(WornSkin()) + "_ragdoll");
  if (prefab) engine::Instantiate(*prefab, &parts.sphereHolder->GetTransform());
}

void Player::SetTrigger(const std::string& name) {
  if (parts.animator) parts.animator->SetTrigger(name);
}

void Player::GameStart() {
  if (parts.tweenRotation) parts.tweenRotation->duration = kStartRollSeconds;
  SetHeight(kRunningHeight);
  DieEatSpeed *= UserData::DieEatValue();
  SetTrigger("new_run");
  StartRoutine(StartHold());
}

engine::Routine Player::StartHold() {
  co_await engine::WaitForSeconds(kStartHoldSeconds);
  if (parts.rig) parts.rig->SetConstraints(heldConstraints_);
  co_await engine::WaitForSeconds(kRollDelaySeconds);
  if (parts.tweenRotation) parts.tweenRotation->PlayForward();
  IsStartingAnimation = false;
}

void Player::Update() {
  if (fallingAt_ && engine::Time::GameTimeExact() >= *fallingAt_) {
    fallingAt_.reset();
    IsFalling = true;
  }
  if (!IsCharacterLoaded) return;
  const GameManager* manager = Manager();
  if (manager == nullptr) return;
  if (manager->state == GameManager::State::Waiting) UpdateWaiting();
  if (manager->state == GameManager::State::Playing) UpdatePlaying(engine::Time::DeltaTime());
}

void Player::UpdateWaiting() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  const glm::vec3 pointer = engine::Input::MousePosition();
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  if (pointer.y < tuning.statusTopY * height || pointer.y > kStartTapTop * height || pointer.x < kStartTapLeft * width) return;
  touchPosition = pointer;
  Manager()->GameStart();
}

void Player::UpdatePlaying(float dt) {
  if (IsLost(GetTransform().Position())) {
    FallOff();
    return;
  }
  if (speedUpTowardsGoal && ForwardSpeed < kGoalSpeedCap) ForwardSpeed += kGoalAcceleration * dt;
  increaseSpeed = Lerp(increaseSpeed, ForwardSpeed, dt * (SpeedPattern() != 0 ? kSpeedEaseRate : kSpeedEaseRateClassic));
  MoveForward(dt);
  Steer(dt);
  ShrinkOverTime(dt);
  touchPosition = engine::Input::MousePosition();
  if (parts.speedUpEffect) parts.speedUpEffect->GetTransform().SetPosition(GetTransform().Position());
  FollowFog(dt);
  UpdateJump(dt);
  if (haveManget_) PullFoods();
}

void Player::MoveForward(float dt) {
  if (!parts.rig) return;
  parts.rig->MovePosition(parts.rig->Position() + GetTransform().Forward() * dt * increaseSpeed);
}

void Player::Steer(float dt) {
  if (!parts.rig) return;
  glm::vec3 position = parts.rig->Position();
  if (engine::Input::GetMouseButtonDown(0)) {
    touchPosition = engine::Input::MousePosition();
  } else if (engine::Input::GetMouseButton(0) && !IsInTunnel && state != PlayerState::HitWallLeftRight) {
    const float dx = engine::Input::MousePosition().x - touchPosition.x;
    position.x += dx * dt * tuning.turnSpeed;
    if (!IsFalling) {
      const float range = LimitPerFloor - kSteerRoomPerScale * CurrentScale();
      position.x = std::clamp(position.x, FloorX - range, FloorX + range);
    }
    parts.rig->MovePosition(position);
  }
  if (IsInTunnel) {
    position.x = Lerp(position.x, 0.0f, dt * kTunnelCentringRate);
    parts.rig->MovePosition(position);
  }
}

void Player::ShrinkOverTime(float dt) {
  const GameManager* manager = Manager();
  if (IsScaling || (manager != nullptr && manager->IsDeveModeTestCourse)) return;
  const float scale = Lerp(CurrentScale(), tuning.minScale, dt * DieEatSpeed);
  GetTransform().SetLocalScale(glm::vec3(scale));
  if (parts.speedUpEffect) parts.speedUpEffect->GetTransform().SetLocalScale(glm::vec3(scale));
  if (SpeedPattern() == 0) ForwardSpeed = Lerp(ForwardSpeed, kSlowestClassicSpeed, dt * DieEatSpeed);
  targetScale = glm::vec3(scale);
}

void Player::FollowFog(float dt) {
  const float z = GetTransform().Position().z;
  LerpFogY = Lerp(LerpFogY, (z / kFogStretch) * kFogRisePerStretch + kFogBase, kFogEaseRate * dt);
  SetFog(LerpFogY);
}

void Player::UpdateJump(float dt) {
  if (!parts.rig) return;
  glm::vec3 velocity = parts.rig->Velocity();
  if (!isJump_) {
    if (velocity.y > kMaxRiseSpeed) parts.rig->SetVelocity({velocity.x, kMaxRiseSpeed, velocity.z});
    return;
  }
  const glm::vec3 position = GetTransform().Position();
  if (position.z > JumpTargetX) {
    ResetContrainst();
  } else if (position.y > JumpTargetY - kJumpTopMargin) {
    velocity.y = Lerp(velocity.y, 0.0f, dt * kJumpEaseRate);
    parts.rig->SetVelocity(velocity);
    if (velocity.y <= kJumpHoldSpeed) parts.rig->SetConstraints(engine::kFreezePositionY);
  }
  if (state != PlayerState::Jumping) {
    DelayChangeStage -= dt;
    if (DelayChangeStage < 0.0f) state = PlayerState::Jumping;
  }
}

void Player::PullFoods() {
  const glm::vec3 center = GetTransform().Position();
  engine::Physics::OverlapSphere(center, kMagnetRadius, engine::Physics::kAllLayers, nearby_);
  for (engine::Collider* collider : nearby_) {
    engine::Object& piece = collider->GetObject();
    Food* food = piece.GetComponent<Food>();
    if (!piece.CompareTag("Food") || food == nullptr || piece.Name() == "Gotted") continue;
    food->ScaleDownChildren();
    piece.SetName("Gotted");
    piece.GetTransform().SetParent(nullptr);
    RunTween::Begin(piece, TweenKind::Position, center + glm::vec3(0.0f, 1.0f, 3.5f), 0.25f);
  }
}

void Player::Jump() {
  if (!isOnFloor) return;
  isOnFloor = false;
  isJump_ = true;
  const glm::vec3 position = GetTransform().Position();
  JumpTargetY = position.y + kJumpHeight;
  JumpTargetX = position.z + kJumpLength;
  DelayChangeStage = kJumpStateDelay;
  if (parts.rig) parts.rig->AddForce(tuning.jumpForce, engine::ForceMode::Force);
  SetTrigger("fly");
  if (parts.tweenRotation) parts.tweenRotation->SetEnabled(false);
  if (parts.sphereHolder) parts.sphereHolder->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void Player::ResetContrainst() {
  if (!parts.rig) return;
  parts.rig->SetConstraints(engine::kConstraintsNone);
  parts.rig->SetConstraints(engine::kFreezeRotation);
}

// The body holds the ball's place; moving only the transform would be undone by the next move.
void Player::SetHeight(float y) {
  glm::vec3 position = GetTransform().LocalPosition();
  position.y = y;
  GetTransform().SetLocalPosition(position);
  if (parts.rig) parts.rig->SetPosition(GetTransform().Position());
}

float Player::CurrentScale() const { return GetTransform().LocalScale().x; }

}  // namespace game
