#include "snackroll/GameRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "snackroll/AudioSetup.h"
#include "snackroll/DataSession.h"
#include "snackroll/DisplaySession.h"
#include "snackroll/StopSignal.h"

namespace app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr unsigned kDefaultSeed = 1;

int Fail(const std::string& message) {
  std::fprintf(stderr, "snackroll: %s\n", message.c_str());
  return 2;
}

// Frames to run: the smaller of --frames and --seconds on the stepping clock; none for "until stopped".
std::optional<long> FrameBudget(const CommandLine& line) {
  std::optional<long> budget = line.frames;
  if (line.seconds) {
    const long fromSeconds = std::max(1L, std::lround(*line.seconds / kFrameSeconds));
    budget = budget ? std::min(*budget, fromSeconds) : fromSeconds;
  }
  return budget;
}

void PlayFrames(std::optional<long> budget) {
  for (long frame = 0; (!budget || frame < *budget) && !StopSignal::Received(); ++frame) {
    engine::Application::RunFrame();
    if (engine::Application::HasQuit()) return;
  }
  engine::Application::Quit();
  engine::Application::Run(0);  // no more frames: only the quit notifications
}

// --stage N: the run controller builds that stage once, as the level select does.
std::string ChooseStage(const CommandLine& line) {
  if (!line.stage) return "";
  const std::string path = fmt::format("Prefabs/Stages/stage_{}", *line.stage);
  if (!engine::Resources::Load<engine::Object>(path)) return fmt::format("--stage {}: there is no stage {} ({})", *line.stage, *line.stage, path);
  game::MainManager::Instance()->DebugLevelIndex = *line.stage;
  return "";
}

}  // namespace

int RunGame(const CommandLine& line) {
  if (!line.logFile.empty() && !engine::Log::ToFile(line.logFile)) {
    return Fail("cannot write the log file " + line.logFile);
  }
  // The display goes first: a missing one is refused before anything is written, and it starts
  // each frame's input before any other system runs.
  DisplaySession::OpenResult display = DisplaySession::Open(line);
  if (!display.session) {
    std::fprintf(stderr, "snackroll: %s\n", display.error.c_str());
    return display.exitStatus;
  }
  std::string error;
  std::unique_ptr<DataSession> session = DataSession::Open(line.dataDir, error);
  if (!session) return Fail(error);

  // Before boot: the sound output cannot change once sources hold voices.
  if (const std::string audioError = ConfigureAudio(line); !audioError.empty()) return Fail(audioError);
  if (line.ads) game::AdSimulation::SetOutcome(*line.ads);
  engine::Random::Seed(line.seed.value_or(kDefaultSeed));
  StopSignal::Install();
  game::MainManager::RegisterCreateSelf();
  engine::Application::Boot(display.session->MakeClock(), true);
  if (!engine::SceneManager::GetActiveScene().IsValid()) {
    engine::Application::Shutdown();
    return Fail("the start-up scene could not be loaded (see the log)");
  }
  if (const std::string stageError = ChooseStage(line); !stageError.empty()) {
    engine::Application::Shutdown();
    return Fail(stageError);
  }
  std::optional<game::AutoPlayer> bot;
  if (line.autoplay) engine::Application::AddSystem(bot.emplace());
  PlayFrames(FrameBudget(line));
  if (bot) {
    std::printf("%s\n", bot->Result().ToJsonLine().c_str());
    std::fflush(stdout);
    engine::Application::RemoveSystem(*bot);
  }
  const int status = display.session->Finish();
  engine::Files::FinishWrites();
  engine::Application::Shutdown();
  return status;
}

}  // namespace app
