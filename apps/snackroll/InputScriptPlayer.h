#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "snackroll/InputScript.h"

namespace app {

// Plays script lines into engine::Input, in file order, one input frame at a time. A timed line
// runs on the first frame at or past its game time. A widget tap presses the widget's centre and
// releases there on the next frame, landing on whatever is on top as a finger would; a timed tap
// waits for its widget to exist, an untimed one for it to be visible, each for at most 60 s of
// game time before the script fails with one error line.
class InputScriptPlayer {
 public:
  static constexpr double kWidgetWaitSeconds = 60.0;

  explicit InputScriptPlayer(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {}

  // Inside the input frame: after Input::NextFrame, before the pointer reaches the UI.
  void InjectFrame();

  bool Done() const { return next_ == lines_.size() && !pendingUp_; }
  bool Failed() const { return failed_; }
  // Game time of the frame the script finished on.
  double DoneAt() const { return doneAt_; }

 private:
  // False while the line is still waiting.
  bool Perform(const ScriptLine& line, double now);
  bool TapWidget(const ScriptLine& line, double now);
  void Fail(const ScriptLine& line, const char* why);

  std::vector<ScriptLine> lines_;
  std::size_t next_ = 0;
  std::optional<glm::vec2> pendingUp_;
  std::optional<double> waitingSince_;
  bool failed_ = false;
  double doneAt_ = 0.0;
};

}  // namespace app
