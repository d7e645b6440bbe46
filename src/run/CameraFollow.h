#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GameManager;
class Player;
class RunTween;

// The run camera rig: trails the ball along the course and follows its height, never sideways.
// During a jump it eases back to 25 behind so the landing stays in view. After a clear it stops
// where it is; after a failure it drifts to a stop, and a fall also tilts the camera.
class CameraFollow : public engine::Component {
 public:
  static constexpr float kFollowDistance = 5.0f;
  static constexpr float kJumpFollowDistance = 25.0f;
  static constexpr float kFollowRate = 10.0f;
  static constexpr float kJumpFollowRate = 4.0f;

  // The ball; when the scene sets none, the first Player found.
  engine::Ref<Player> player;
  float FollowSpeed = kFollowRate;
  bool IsGameClear = false;
  engine::Ref<RunTween> tweenRotation;

  void Visit(engine::FieldVisitor& visitor) override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void GameEnd(bool isClear);

 private:
  Player* Ball();
  bool RunEnded() const;

  engine::Ref<GameManager> manager_;
  engine::Event<bool>::Token gameEndToken_ = 0;
};

}  // namespace game
