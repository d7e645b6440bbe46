#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "debug/AutoPlayResult.h"
#include "debug/CourseView.h"
#include "debug/StampWatch.h"
#include "engine/core/EngineSystem.h"
#include "engine/scene/Ref.h"

namespace game {

class GameManager;
class Player;

// The autoplay bot: plays the run in the "Game" scene through the pointer, as a player would.
// It taps the play area to start, then drags each frame to steer around obstacles and over food
// and gems, reading the world only as eyes would (where things are). When the result screen opens
// it notes the outcome and, once the screen has played in (with any advert it shows), asks the
// application to quit. Register it after the display session, so each frame's input has turned
// before it presses.
class AutoPlayer : public engine::EngineSystem {
 public:
  // A script that goes on past the run keeps the program running at the result screen.
  explicit AutoPlayer(bool quitAtResult = true) : quitAtResult_(quitAtResult) {}

  void OnFrameStart() override;
  void OnFrameEnd() override;

  bool Finished() const { return finished_; }
  // The outcome so far; complete once Finished().
  AutoPlayResult Result() const;

 private:
  bool FindRun();
  void TapToStart();
  void Steer();
  float ChooseX(const CourseView::Lane& lane, glm::vec3 ball, float radius) const;
  float ObstacleCost(float x, glm::vec3 ball, float radius) const;
  float StampCost(float x, glm::vec3 ball, float radius) const;
  float HoleCost(float x, glm::vec3 ball) const;
  float PickupValue(float x, glm::vec3 ball, float radius) const;
  // False when the finger was pressed or lifted instead, which moves nothing this frame.
  bool DragBy(float pixels);
  void LiftFinger();
  void NoteEnd();
  void NoteCounters(AutoPlayResult& result) const;

  engine::Ref<GameManager> manager_;
  engine::Ref<Player> player_;
  CourseView view_;
  StampWatch stamps_;
  bool surveyed_ = false;
  bool tapped_ = false;
  bool quitAtResult_;
  bool finished_ = false;
  bool ended_ = false;
  std::optional<glm::vec2> pointer_;  // where the finger is while it is down
  double waitingSince_ = -1.0;
  double startedAt_ = 0.0;
  double resultSince_ = -1.0;  // game time the result screen opened
  float lastStep_ = 0.0f;  // sideways move asked for in the last frame
  float lastZ_ = 0.0f;
  float speed_ = 0.0f;     // how fast the ball is seen to run forward
  AutoPlayResult result_;
};

}  // namespace game
