#pragma once
#include <functional>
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
// screen has played in (with any advert it shows), reports the run. After its last run it asks
// the application to quit; before that it goes on through the screens to the next run
// (ScreenWalker). Register it after the display session, so each frame's input has turned before
// it presses.
class AutoPlayer : public engine::EngineSystem {
 public:
  using RunReport = std::function<void(const AutoPlayResult&)>;

  // A script that goes on past the last run keeps the program running at the result screen.
  explicit AutoPlayer(bool quitAtResult = true, int runs = 1, RunReport report = {})
      : quitAtResult_(quitAtResult), runs_(runs), report_(std::move(report)) {}

  void OnFrameStart() override;
  void OnFrameEnd() override;

  bool Finished() const { return finished_; }
  // The run in hand has been reported (its result screen played in).
  bool RunReported() const { return reported_; }
  // The outcome of the run in hand so far; complete once it is reported.
  AutoPlayResult Result() const;

 private:
  bool FindRun();
  // A reload ("No thanks") brings a new run: what was seen of the old one is dropped.
  void ForgetRun();
  void TapToStart();
  void AnswerBonusOffer();
  void GoOnFromResult();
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
  int runs_;
  RunReport report_;
  int runsReported_ = 0;
  bool finished_ = false;
  bool ended_ = false;
  bool reported_ = false;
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
