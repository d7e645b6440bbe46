#include "run/Player.h"

#include <fmt/format.h>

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
  visitor.Field("TurnSpeed", TurnSpeed);
  visitor.Field("DieEatSpeed", DieEatSpeed);
  visitor.Field("scaleCurve", scaleCurve);
  visitor.Field("JumpForce", JumpForce);
  visitor.Field("SpeedUpEffectBase", SpeedUpEffectBase);
  visitor.Field("LimitPerFloor", LimitPerFloor);
  visitor.Field("debugStartScaleValue", debugStartScaleValue);
  visitor.Field("MinScale", MinScale);
  visitor.Field("MaxScale", MaxScale);
  visitor.Field("StartScale", StartScale);
  visitor.Field("HitBlockDown", HitBlockDown);
  visitor.Field("HitTogeDown", HitTogeDown);
  visitor.Field("HitTogeBabyDown", HitTogeBabyDown);
  visitor.Field("HitFoodUp", HitFoodUp);
  visitor.Field("tweenRotation", tweenRotation);
  visitor.Field("SphereParrent", SphereParrent);
  visitor.Field("StatusTopY", StatusTopY);
  visitor.Field("magnetEffect", magnetEffect);
  visitor.Field("onimodeEffect", onimodeEffect);
  visitor.Field("spherecol", spherecol);
  visitor.Field("capsulecol", capsulecol);
  visitor.Field("tweenScale", tweenScale);
}

void Player::Awake() {
  state = PlayerState::Rolling;
  rig = GetComponent<engine::Rigidbody>();
  engine::Physics::SetGravity({0.0f, kGravity, 0.0f});
  SetFog(-50.0f);
  const GameManager* manager = Manager();
  const float start = manager != nullptr && manager->IsDeveModeTestCourse ? debugStartScaleValue : StartScale;
  GetTransform().SetLocalScale(glm::vec3(start));
  targetScale = glm::vec3(start);
  if (rig) {
    lastContraints = rig->Constraints();
    rig->SetConstraints(kHoldConstraints);
  }
  SetHeight(2.35f);
  RunTween::Prepare(GetObject(), TweenKind::Scale);  // the size changes' tween, made before the run
  nearby_.reserve(kNearbyCapacity);
  LoadCharacter();
  if (GameManager* run = Manager()) {
    engine::Ref<Player> self(this);
    run->OnGameStart.Add([self] {
      if (self) self->GameStart();
    });
  }
  if (Define::IsIphoneX()) StatusTopY = 0.25f;
}

void Player::OnEnable() {
  engine::Ref<Player> self(this);
  charaToken_ = UserData::OnChangeCharaIndex.Add([self](int idx) {
    if (self) self->ChangeChara(idx);
  });
}

void Player::OnDisable() {
  UserData::OnChangeCharaIndex.Remove(charaToken_);
  SetFog(-50.0f);
}

void Player::SetFog(float height) {
  if (buildingMaterial) buildingMaterial->SetFloat("_FogMinHeight", height);
}

void Player::LoadCharacter() {
  if (character_) engine::Destroy(character_.Get());
  character_ = nullptr;
  const int skin = std::clamp(UserData::CharaSkinIdx(), 0, static_cast<int>(Define::PlayerPrefabName.size()) - 1);
  const std::string path = fmt::format("Prefabs/Chara/{}", Define::PlayerPrefabName[skin]);
  engine::Log::Info("Player wears skin {}: {}", skin, path);
  const auto prefab = engine::Resources::Load<engine::Object>(path);
  if (prefab && SphereParrent) {
    character_ = engine::Instantiate(*prefab, &SphereParrent->GetTransform());
    playerAnim = character_->GetComponentInChildren<ModelAnimator>(true);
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
  if (tweenRotation) tweenRotation->SetEnabled(false);
  if (!SphereParrent) return;
  SphereParrent->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (character_) character_->SetActive(false);
  const int skin = std::clamp(UserData::CharaSkinIdx(), 0, static_cast<int>(Define::PlayerPrefabName.size()) - 1);
  const auto prefab = engine::Resources::Load<engine::Object>(
      fmt::format("Prefabs/Chara/{}_ragdoll", Define::PlayerPrefabName[skin]));
  if (prefab) engine::Instantiate(*prefab, &SphereParrent->GetTransform());
}

void Player::SetTrigger(const std::string& name) {
  if (playerAnim) playerAnim->SetTrigger(name);
}

void Player::GameStart() {
  if (tweenRotation) tweenRotation->duration = 0.4f;
  SetHeight(2.25f);
  DieEatSpeed *= UserData::DieEatValue();
  SetTrigger("new_run");
  StartRoutine(StartHold());
}

engine::Routine Player::StartHold() {
  co_await engine::WaitForSeconds(1.2);
  if (rig) rig->SetConstraints(lastContraints);
  co_await engine::WaitForSeconds(0.25);
  if (tweenRotation) tweenRotation->PlayForward();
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
  if (pointer.y < StatusTopY * height || pointer.y > 0.9f * height || pointer.x < 0.25f * width) return;
  touchPosition = pointer;
  Manager()->GameStart();
}

void Player::UpdatePlaying(float dt) {
  if (IsLost(GetTransform().Position())) {
    FallOff();
    return;
  }
  if (NeedIncreaseSpeedWhenGoalBecauseMrVeskWant && ForwardSpeed < 40.0f) ForwardSpeed += 1.25f * dt;
  increaseSpeed = Lerp(increaseSpeed, ForwardSpeed, dt * (SpeedPattern() != 0 ? 10.0f : 7.0f));
  MoveForward(dt);
  Steer(dt);
  ShrinkOverTime(dt);
  touchPosition = engine::Input::MousePosition();
  if (SpeedUpEffectBase) SpeedUpEffectBase->GetTransform().SetPosition(GetTransform().Position());
  FollowFog(dt);
  UpdateJump(dt);
  if (haveManget_) PullFoods();
}

void Player::MoveForward(float dt) {
  if (!rig) return;
  rig->MovePosition(rig->Position() + GetTransform().Forward() * dt * increaseSpeed);
}

void Player::Steer(float dt) {
  if (!rig) return;
  glm::vec3 position = rig->Position();
  if (engine::Input::GetMouseButtonDown(0)) {
    touchPosition = engine::Input::MousePosition();
  } else if (engine::Input::GetMouseButton(0) && !IsInTunnel && state != PlayerState::HitWallLeftRight) {
    const float dx = engine::Input::MousePosition().x - touchPosition.x;
    position.x += dx * dt * TurnSpeed;
    if (!IsFalling) {
      const float range = LimitPerFloor - 0.1f * CurrentScale();
      position.x = std::clamp(position.x, FloorX - range, FloorX + range);
    }
    rig->MovePosition(position);
  }
  if (IsInTunnel) {
    position.x = Lerp(position.x, 0.0f, dt * 5.0f);
    rig->MovePosition(position);
  }
}

void Player::ShrinkOverTime(float dt) {
  const GameManager* manager = Manager();
  if (IsScaling || (manager != nullptr && manager->IsDeveModeTestCourse)) return;
  const float scale = Lerp(CurrentScale(), MinScale, dt * DieEatSpeed);
  GetTransform().SetLocalScale(glm::vec3(scale));
  if (SpeedUpEffectBase) SpeedUpEffectBase->GetTransform().SetLocalScale(glm::vec3(scale));
  if (SpeedPattern() == 0) ForwardSpeed = Lerp(ForwardSpeed, 17.0f, dt * DieEatSpeed);
  targetScale = glm::vec3(scale);
}

void Player::FollowFog(float dt) {
  const float z = GetTransform().Position().z;
  LerpFogY = Lerp(LerpFogY, (z / -100.0f) * 20.0f - 60.0f, 2.0f * dt);
  SetFog(LerpFogY);
}

void Player::UpdateJump(float dt) {
  if (!rig) return;
  glm::vec3 velocity = rig->Velocity();
  if (!isJump_) {
    if (velocity.y > 11.0f) rig->SetVelocity({velocity.x, 11.0f, velocity.z});
    return;
  }
  const glm::vec3 position = GetTransform().Position();
  if (position.z > JumpTargetX) {
    ResetContrainst();
  } else if (position.y > JumpTargetY - 5.0f) {
    velocity.y = Lerp(velocity.y, 0.0f, dt * 10.0f);
    rig->SetVelocity(velocity);
    if (velocity.y <= 0.5f) rig->SetConstraints(engine::kFreezePositionY);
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
  JumpTargetY = position.y + 24.0f;
  JumpTargetX = position.z + 52.0f;
  DelayChangeStage = 0.5f;
  if (rig) rig->AddForce(JumpForce, engine::ForceMode::Force);
  SetTrigger("fly");
  if (tweenRotation) tweenRotation->SetEnabled(false);
  if (SphereParrent) SphereParrent->GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
}

void Player::ResetContrainst() {
  if (!rig) return;
  rig->SetConstraints(engine::kConstraintsNone);
  rig->SetConstraints(engine::kFreezeRotation);
}

// The body holds the ball's place; moving only the transform would be undone by the next move.
void Player::SetHeight(float y) {
  glm::vec3 position = GetTransform().LocalPosition();
  position.y = y;
  GetTransform().SetLocalPosition(position);
  if (rig) rig->SetPosition(GetTransform().Position());
}

float Player::CurrentScale() const { return GetTransform().LocalScale().x; }

}  // namespace game
