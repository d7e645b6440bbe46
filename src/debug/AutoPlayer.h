#pragma once
#include <optional>
#include <vector>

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
// It taps the play area to start, then drags each frame to steer around obstacles and over food,
// gems, keys and items, reading the world only as eyes would (where things are). A bonus offer on
// the title it takes by its video, or turns down with "No thanks" when the video fails, and then
// plays the run that follows. When the result screen opens it notes the outcome and, once the
// screen has played in (with any advert it shows), asks the application to quit. Register it
// after the display session, so each frame's input has turned before it presses.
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
  // A reload ("No thanks") brings a new run: what was seen of the old one is dropped.
  void ForgetRun();
  void TapToStart();
  void AnswerBonusOffer();
  // Presses the middle of a button's widget; false when it is not on the screen.
  bool PressButton(const engine::Object* button);
  void Steer();
  // A course thing in sight this frame: it weighs on every candidate x within reach of its own.
  struct InSight {
    float x;
    float reach;
    float weight;
  };
  // The things in sight are listed once a frame, so each candidate only compares positions.
  float ChooseX(const CourseView::Lane& lane, glm::vec3 ball, float radius);
  static float Sum(const std::vector<InSight>& things, float x);
  void GatherObstacles(glm::vec3 ball, float radius);
  void GatherStamps(glm::vec3 ball, float radius);
  void GatherHoles(glm::vec3 ball);
  void GatherPickups(glm::vec3 ball, float radius);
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
  bool startPressed_ = false;  // the finger now down is the tap that starts the run
  bool tapped_ = false;
  bool offerTaken_ = false;    // the bonus offer's video was asked for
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
  double itemSeconds_ = 0.0;  // time the ball has run with a magnet or in rampage mode
  AutoPlayResult result_;
  // Kept from frame to frame, so steering allocates nothing once warm.
  std::vector<InSight> obstaclesInSight_;
  std::vector<InSight> stampsInSight_;
  std::vector<InSight> holesInSight_;
  std::vector<InSight> pickupsInSight_;
};

}  // namespace game
