#pragma once
#include <optional>
#include <string>
#include <string_view>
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

// What the prefab authors about the ball and nothing in a run changes.
struct PlayerTuning {
  float turnSpeed = 2.0f;  // sideways units per pixel of drag per second
  engine::AnimationCurve scaleCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  glm::vec3 jumpForce{0.0f, 2500.0f, 0.0f};
  float debugStartScale = 2.5f;  // the start size on the developers' test course
  float minScale = 1.5f;
  float maxScale = 8.5f;
  float startScale = 2.5f;
  // What each hit takes off the size, and what a food adds.
  float hitBlockDown = 1.75f;
  float hitTogeDown = 1.25f;
  float hitTogeBabyDown = 0.5f;
  float hitFoodUp = 0.5f;
  // The share of the screen's height at the bottom that a tap to start ignores.
  float statusTopY = 0.25f;
};

// The objects and components of the ball's prefab (or found on it) that it works through.
struct PlayerParts {
  engine::Ref<ModelAnimator> animator;
  engine::Ref<engine::Rigidbody> rig;
  engine::Ref<engine::Object> speedUpEffect;
  // The scenery's material whose fog height follows the run; set by the scene's renderer setup.
  engine::MaterialPtr buildingMaterial;
  engine::Ref<RunTween> tweenRotation;
  engine::Ref<RunTween> tweenScale;
  engine::Ref<engine::Object> sphereHolder;  // the character's parent, turned as the ball rolls
  engine::Ref<engine::Object> magnetEffect;
  engine::Ref<engine::Object> oniModeEffect;
  engine::Ref<engine::Collider> sphereCollider;
  engine::Ref<engine::Collider> capsuleCollider;
};

// The player's ball: pushed forward every frame, steered by dragging, grown by food, shrunk by
// hits and slowly by itself; it reacts to the course pieces by their tags (PlayerContacts.cpp)
// and ends the run through the run controller.
class Player : public engine::Component, public engine::CollisionListener {
 public:
  static constexpr float kTunnelScale = 4.55f;
  static constexpr float kGravity = -25.0f;
  static constexpr float kJumpGravity = -20.0f;

  PlayerTuning tuning;
  PlayerParts parts;

  // The run as it goes.
  PlayerState state = PlayerState::Rolling;
  float ForwardSpeed = 20.0f;   // the speed the ball is heading for
  float increaseSpeed = 10.0f;  // the speed it moves at, easing towards ForwardSpeed
  float DieEatSpeed = 0.215f;   // how fast it shrinks by itself; the profile scales it at the start
  glm::vec3 touchPosition{0.0f};
  bool isOnFloor = true;
  bool IsScaling = false;
  bool IsFalling = false;
  glm::vec3 lastPosition{0.0f};
  float FloorX = 0.0f;
  float LimitPerFloor = 4.5f;  // how far from the floor's middle steering may take the ball
  bool IsGoaling = false;
  bool IsStartingAnimation = true;
  bool IsInTunnel = false;
  bool speedUpTowardsGoal = false;  // on the goal rail: the ball keeps gaining speed
  bool IsCharacterLoaded = false;
  float LerpFogY = -50.0f;
  float JumpTargetY = 0.0f;
  float JumpTargetX = 0.0f;
  float DelayChangeStage = 0.0f;
  bool wasUpdateSpeed = false;
  bool wasUpdateSpeedGoal = false;
  bool NeedStopHaptic = false;
  glm::vec3 targetScale{0.0f};

  // Whether touching a piece with this tag shrinks the ball.
  static bool IsObstacleTag(std::string_view tag);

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
  // A piece that shrinks the ball when it touches it.
  struct Obstacle {
    std::string_view tag;
    float PlayerTuning::*shrink;                    // one of the tuning's hits
    void (GameManager::*effect)(glm::vec3 position);  // the run controller's burst
    bool withSound;
  };
  static const std::vector<Obstacle>& Obstacles();
  static const Obstacle* FindObstacle(std::string_view tag);
  // How the ball meets a piece: a collision begins or ends, or it enters a trigger.
  enum class Contact { Touch, Leave, Enter };
  // A course piece's effect on the ball, found by the contact and the tag of the piece.
  struct TagReaction {
    Contact contact;
    std::string_view tag;
    void (*react)(Player& player, engine::Object& piece);
  };
  static const std::vector<TagReaction>& Reactions();
  // The grace after leaving a floor before the ball counts as falling, in seconds.
  static constexpr double kFloorLeaveGrace = 0.25;
  // The steering room over the floor after a jump platform, until the next floor sets its own.
  static constexpr float kLimitAfterJump = 12.0f;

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
  void React(Contact contact, engine::Object& piece);
  void TakeOff();
  void TouchGoal();
  void LeaveRail();
  void LeaveFloor();
  void LeaveJumpPlatform();
  void ReachPlates();
  void EnterTunnel();
  void Eat(engine::Object& food);
  void EnterGoal();
  void Land();
  void LandOnRail(engine::Object& rail);
  void LandOnFloor(engine::Object& floor);
  bool FallsOffNarrowFloor(const engine::Object& floorLimit);
  void LandOnPlate(engine::Object& plate);
  void ApplyRailSpeed();
  void ApplyFloorSpeed();
  void HitObstacle(engine::Object& piece, const Obstacle& obstacle);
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

  int heldConstraints_ = 0;  // the body's constraints, held still until the start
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
