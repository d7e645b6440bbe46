#include "snackroll/GameSession.h"

#include <cstdio>
#include <string>

#include "ads/TumblyUtils.h"
#include "app/MainManager.h"
#include "debug/DevSwitch.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "sdk/channels/ost/standin/AdSimulation.h"
#include "sdk/channels/ost/standin/HostCallLog.h"
#include "snackroll/AudioSetup.h"
#include "snackroll/OutputFolders.h"
#include "snackroll/RunTrace.h"
#include "snackroll/StopSignal.h"

namespace app {
namespace {

constexpr unsigned kDefaultSeed = 1;

GameSession::OpenResult Refuse(const std::string& message, int status = 2) {
  std::fprintf(stderr, "snackroll: %s\n", message.c_str());
  return {nullptr, status};
}

}  // namespace

GameSession::OpenResult GameSession::Open(const CommandLine& line) {
  if (const std::string missing = MissingOutputFolder(line); !missing.empty()) return Refuse(missing);
  if (!line.logFile.empty() && !engine::Log::ToFile(line.logFile)) {
    return Refuse("cannot write the log file " + line.logFile);
  }
  // A missing display is refused before anything is written.
  DisplaySession::OpenResult display = DisplaySession::Open(line);
  if (!display.session) return Refuse(display.error, display.exitStatus);
  std::string error;
  std::unique_ptr<DataSession> data = DataSession::Open(line.dataDir, error);
  if (!data) return Refuse(error);
  std::unique_ptr<RunTrace> trace;
  if (!line.trace.empty() && !(trace = RunTrace::Open(line.trace, error))) return Refuse(error);

  // Before boot: the sound output cannot change once sources hold voices.
  if (const std::string audioError = ConfigureAudio(line); !audioError.empty()) return Refuse(audioError);
  if (line.ads) game::AdSimulation::SetOutcome(*line.ads);
  if (!line.language.empty()) engine::Device::SetLanguage(line.language);
  // A phone would open the page; here the link is written down where a tester can read it.
  game::TumblyUtils::SetUrlOpener(
      [](const std::string& url) { game::HostCallLog::Record("Activity", "openURL", nlohmann::json::array({url})); });
  engine::Random::Seed(line.seed.value_or(kDefaultSeed));
  game::DevSwitch::Set(line.dev || game::DevSwitch::AskedByEnvironment());
  StopSignal::Install();
  game::MainManager::RegisterCreateSelf();
  std::unique_ptr<GameSession> session(new GameSession(std::move(display.session), std::move(data), std::move(trace)));
  engine::Application::Boot(session->display_->MakeClock(), true);
  if (!engine::SceneManager::GetActiveScene().IsValid()) {
    return Refuse("the start-up scene could not be loaded (see the log)");
  }
  engine::SceneManager::SceneLoadFailed().Add(
      [raw = session.get()](std::string_view name) { raw->failedScene_ = std::string(name); });
  return {std::move(session), 0};
}

GameSession::GameSession(std::unique_ptr<DisplaySession> display, std::unique_ptr<DataSession> data,
                         std::unique_ptr<RunTrace> trace)
    : display_(std::move(display)), data_(std::move(data)), trace_(std::move(trace)) {
  if (trace_) engine::Application::AddSystem(*trace_);
}

GameSession::~GameSession() {
  game::TumblyUtils::SetUrlOpener(nullptr);
  if (trace_) engine::Application::RemoveSystem(*trace_);
  engine::Application::Shutdown();
}

int GameSession::Finish() {
  engine::Application::Quit();
  engine::Application::Run(0);  // no more frames: only the quit notifications
  const int status = display_->Finish();
  engine::Files::FinishWrites();
  // The capture's own error line already says what was lost.
  if (status == 0 && !engine::AudioSystem::Get().CaptureWritten()) return 1;
  // The store has said why; a script that runs the game learns it from the status.
  if (status == 0 && engine::Prefs::Unsaved()) return 1;
  return status;
}

}  // namespace app
