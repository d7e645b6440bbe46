#pragma once
#include <memory>
#include <string>

#include "snackroll/CommandLine.h"
#include "snackroll/DataSession.h"
#include "snackroll/DisplaySession.h"
#include "snackroll/RunTrace.h"

namespace app {

// The game booted as the program plays it: the output folders checked, the display (first, so it
// starts each frame's input before any other system runs), the data folder, the run trace, the
// sound output, the advert outcome, the seed and the start-up scene. Shuts the engine down when it goes.
class GameSession {
 public:
  struct OpenResult {
    std::unique_ptr<GameSession> session;
    int exitStatus = 0;  // when there is no session; the reason is already on stderr
  };
  static OpenResult Open(const CommandLine& line);
  ~GameSession();

  DisplaySession& Display() { return *display_; }
  const DisplaySession& Display() const { return *display_; }
  // The scene the game asked for and could not load, if any: the run cannot go on without it.
  const std::string& FailedScene() const { return failedScene_; }
  // After the last frame: the quit notifications, the screenshot and the pending file writes.
  // Returns non-zero when the screenshot, the sound capture or the profile could not be written.
  int Finish();

 private:
  GameSession(std::unique_ptr<DisplaySession> display, std::unique_ptr<DataSession> data,
              std::unique_ptr<RunTrace> trace);

  std::unique_ptr<DisplaySession> display_;
  std::unique_ptr<DataSession> data_;
  std::unique_ptr<RunTrace> trace_;  // --trace; registered after the display
  std::string failedScene_;
};

}  // namespace app
