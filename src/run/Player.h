#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/physics/CollisionListener.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "run/PlayerState.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class GameManager;
class ModelAnimator;
class RunTween;

// The player's ball: pushed forward every frame, steered by dragging, grown by food, shrunk by
// hits and slowly by itself; it reacts to the course pieces by their tags and ends the run
// through the run controller.
class Player : public engine::Component, public engine::CollisionListener {
 public:
  static constexpr float kTunnelScale = 4.55f;
  static constexpr float kGravity = -25.0f;
  static constexpr float kJumpGravity = -20.0f;

  engine::Ref<ModelAnimator> playerAnim;
  PlayerState state = PlayerState::Rolling;
  float ForwardSpeed = 20.0f;
  float increaseSpeed = 10.0f;
  float TurnSpeed = 2.0f;
  float DieEatSpeed = 0.215f;
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  glm::vec3 touchPosition{0.0f};
  engine::Ref<engine::Rigidbody> rig;
  bool isOnFloor = true;
  bool IsScaling = false;
  bool IsFalling = false;
  glm::vec3 JumpForce{0.0f, 2500.0f, 0.0f};
  engine::Ref<engine::Object> SpeedUpEffectBase;
  glm::vec3 lastPosition{0.0f};
  float FloorX = 0.0f;
  float LimitPerFloor = 4.5f;
  // The scenery's material whose fog height follows the run; set by the scene's renderer setup.
  engine::MaterialPtr buildingMaterial;
  float debugStartScaleValue = 2.5f;
  float MinScale = 1.5f;
  float MaxScale = 8.5f;
  float StartScale = 2.5f;
  float HitBlockDown = 1.75f;
  float HitTogeDown = 1.25f;
  float HitTogeBabyDown = 0.5f;
  float HitFoodUp = 0.5f;
  bool IsGoaling = false;
  engine::Ref<RunTween> tweenRotation;
  engine::Ref<engine::Object> SphereParrent;
  int lastContraints = 0;
  bool IsStartingAnimation = true;
  float StatusTopY = 0.25f;
  bool IsInTunnel = false;
  engine::Ref<engine::Object> magnetEffect;
  engine::Ref<engine::Object> onimodeEffect;
  engine::Ref<engine::Collider> spherecol;
  engine::Ref<engine::Collider> capsulecol;
  bool NeedIncreaseSpeedWhenGoalBecauseMrVeskWant = false;
  engine::Ref<RunTween> tweenScale;
  bool IsCharacterLoaded = false;
  float LerpFogY = -50.0f;
  float JumpTargetY = 0.0f;
  float JumpTargetX = 0.0f;
  float DelayChangeStage = 0.0f;
  bool wasUpdateSpeed = false;
  bool wasUpdateSpeedGoal = false;
  bool NeedStopHaptic = false;
  glm::vec3 targetScale{0.0f};

  bool IsJump() const { return isJump_; }
  bool DieByBlock() const { return dieByBlock_; }
  bool IsOniMode() const { return isOniMode_; }
  bool HaveManget() const { return haveManget_; }
  engine::Object* CharacterModel() const { return character_.Get(); }

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnCollisionExit(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void GameStart();
  void ChangeChara(int idx);
  void LoadCharacter();
  void LoadRagDoll();
  void Scale(float scaleOffset);
  void Jump();
  void SetMagnet();
  void SetOniMode();
  void HideEffect();
  void ResetContrainst();

 private:
  static GameManager* Manager();
  static bool IsRunPlaying();
  static int SpeedPattern();

  void UpdateWaiting();
  void UpdatePlaying(float dt);
  void MoveForward(float dt);
  void Steer(float dt);
  void ShrinkOverTime(float dt);
  void FollowFog(float dt);
  void UpdateJump(float dt);
  void PullFoods();
  void Land();
  void LandOnRail(engine::Object& rail);
  void LandOnFloor(engine::Object& floor);
  bool FallsOffNarrowFloor(const engine::Object& floorLimit);
  void LandOnPlate(engine::Object& plate);
  void ApplyRailSpeed();
  void ApplyFloorSpeed();
  void HitObstacle(engine::Object& obstacle, float shrink, int effect, bool withSound);
  void ShowHitBlockEffect(glm::vec3 pos, int effect);
  void DieByShrinking();
  void FallOff();
  void Squash();
  void SetTrigger(const std::string& name);
  void StopTweenAbove(engine::Object& object);
  void SetFog(float height);
  void SetHeight(float y);
  float CurrentScale() const;

  engine::Routine StartHold();
  engine::Routine FinishScaling(float duration);
  engine::Routine RailHaptics();
  engine::Routine LeaveTunnel();
  engine::Routine ItemTimer(engine::Ref<engine::Object> effect, bool Player::*active, float seconds);

  bool isJump_ = false;
  bool dieByBlock_ = false;
  bool isOniMode_ = false;
  bool haveManget_ = false;
  engine::Ref<engine::Object> character_;
  // When the ball counts as falling after leaving a floor (scaled game time), if it has left one.
  std::optional<double> fallingAt_;
  engine::RoutineHandle scaleRoutine_{};
  engine::RoutineHandle railHaptics_{};
  std::vector<engine::Collider*> nearby_;
  engine::Event<int>::Token charaToken_ = 0;
};

}  // namespace game
