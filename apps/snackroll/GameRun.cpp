#include "snackroll/GameRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "snackroll/GameSession.h"
#include "snackroll/InputScript.h"
#include "snackroll/StopSignal.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A script's last tap gets this long to show what it did before the run ends.
constexpr double kAfterScriptSeconds = 1.0;
constexpr double kTimeTolerance = 1e-6;

// Frames to run: the smaller of --frames and --seconds on the stepping clock; none for "until stopped".
std::optional<long> FrameBudget(const CommandLine& line) {
  std::optional<long> budget = line.frames;
  if (line.seconds) {
    const long fromSeconds = std::max(1L, std::lround(*line.seconds / kFrameSeconds));
    budget = budget ? std::min(*budget, fromSeconds) : fromSeconds;
  }
  return budget;
}

bool ScriptOver(const DisplaySession& display) {
  const InputScriptPlayer* script = display.Script();
  return script != nullptr && script->Done() &&
         engine::Time::GameTimeExact() + kTimeTolerance >= script->DoneAt() + kAfterScriptSeconds;
}

// Without a frame budget, a script ends the run once it is over; a budget always wins.
void PlayFrames(std::optional<long> budget, const DisplaySession& display) {
  for (long frame = 0; (!budget || frame < *budget) && !StopSignal::Received(); ++frame) {
    engine::Application::RunFrame();
    if (engine::Application::HasQuit()) return;
    if (!budget && ScriptOver(display)) return;
  }
}

}  // namespace

int RunGame(const CommandLine& line) {
  // Read before anything is opened: a bad script line changes nothing.
  InputScript::ParseResult script;
  if (!line.script.empty()) {
    script = InputScript::Load(line.script);
    if (!script.error.empty()) {
      std::fprintf(stderr, "snackroll: %s\n", script.error.c_str());
      return 2;
    }
  }
  GameSession::OpenResult opened = GameSession::Open(line);
  if (!opened.session) return opened.exitStatus;
  DisplaySession& display = opened.session->Display();
  if (!line.script.empty()) display.PlayScript(std::move(script.lines));
  PlayFrames(FrameBudget(line), display);
  const int status = opened.session->Finish();
  const bool scriptFailed = display.Script() != nullptr && display.Script()->Failed();
  return status != 0 ? status : (scriptFailed ? 1 : 0);
}

}  // namespace app
