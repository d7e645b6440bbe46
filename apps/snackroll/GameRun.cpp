#include "snackroll/GameRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "engine/core/Time.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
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

void PrintRun(const game::AutoPlayResult& result) {
  std::printf("%s\n", result.ToJsonLine().c_str());
  std::fflush(stdout);
}

// A run being played: the session and what the frames need, alive until the last frame.
struct PlayedRun {
  GameSession::OpenResult opened;
  std::optional<game::AutoPlayer> bot;
  std::optional<long> budget;
  long frame = 0;
};

// Without a frame budget, a script ends the run once it is over; a budget always wins.
bool PlayFrame(PlayedRun& run) {
  if ((run.budget && run.frame >= *run.budget) || StopSignal::Received()) return false;
  ++run.frame;
  engine::Application::RunFrame();
  const GameSession& session = *run.opened.session;
  if (engine::Application::HasQuit() || !session.FailedScene().empty()) return false;
  return run.budget.has_value() || !ScriptOver(session.Display());
}

int FinishRun(PlayedRun& run) {
  if (run.bot) {
    // A run cut short by the time limit still gets its line, with its state so far.
    if (!run.bot->RunReported()) PrintRun(run.bot->Result());
    engine::Application::RemoveSystem(*run.bot);
  }
  GameSession& session = *run.opened.session;
  const int status = session.Finish();
  if (const std::string& scene = session.FailedScene(); !scene.empty()) {
    std::fprintf(stderr, "snackroll: the scene %s could not be loaded (see the log)\n", scene.c_str());
    return 2;
  }
  const InputScriptPlayer* script = session.Display().Script();
  const bool scriptFailed = script != nullptr && script->Failed();
  return status != 0 ? status : (scriptFailed ? 1 : 0);
}

std::string StagePath(int stage) { return fmt::format("Prefabs/Stages/stage_{}", stage); }

// --stage N, checked before the data folder is touched: a stage that does not exist changes nothing.
std::string CheckStage(const CommandLine& line) {
  if (!line.stage || engine::Resources::Load<engine::Object>(StagePath(*line.stage))) return "";
  return fmt::format("--stage {}: there is no stage {} ({})", *line.stage, *line.stage, StagePath(*line.stage));
}

}  // namespace

int RunGame(const CommandLine& line) {
  // Read before anything is opened: a bad script line or stage changes nothing.
  InputScript::ParseResult script;
  if (!line.script.empty()) {
    script = InputScript::Load(line.script);
    if (!script.error.empty()) {
      std::fprintf(stderr, "snackroll: %s\n", script.error.c_str());
      return 2;
    }
  }
  if (const std::string stageError = CheckStage(line); !stageError.empty()) {
    std::fprintf(stderr, "snackroll: %s\n", stageError.c_str());
    return 2;
  }
  auto run = std::make_shared<PlayedRun>();
  run->opened = GameSession::Open(line);
  if (!run->opened.session) return run->opened.exitStatus;
  // The run controller builds that stage once, as the level select does.
  if (line.stage) game::MainManager::Instance()->DebugLevelIndex = *line.stage;
  DisplaySession& display = run->opened.session->Display();
  if (!line.script.empty()) display.PlayScript(std::move(script.lines));
  if (line.autoplay) {
    engine::Application::AddSystem(run->bot.emplace(line.script.empty(), line.runs.value_or(1), PrintRun));
  }
  run->budget = FrameBudget(line);
  return engine::FrameLoop::Run([run] { return PlayFrame(*run); }, [run] { return FinishRun(*run); });
}

}  // namespace app
