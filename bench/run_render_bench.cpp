// The game as the player sees it: stage 20 booted offscreen at 540 x 960 like `snackroll
// --offscreen`, the bot steering, and 300 frames timed once the ball is in full flight (the
// whole frame: simulation, gathering, drawing and waiting for the GPU). Reports the mean and
// 99th-percentile frame time, the draw calls a frame, and the processor time a frame took over
// all threads (the software rasteriser's too), which moves far less than the wall time when
// the machine is shared.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sys/resource.h>
#include <vector>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObjects.h"
#include "run/GameManager.h"
#include "snackroll/CommandLine.h"
#include "snackroll/GameSession.h"
#include "support/TempDir.h"

namespace {

constexpr int kStage = 20;
constexpr int kTimedFrames = 300;
// After the first tap the ball needs a moment to reach its running speed.
constexpr int kFramesIntoTheRun = 120;
constexpr int kMaxFramesToStart = 1200;

// Processor time used so far by every thread of the process.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine::Application::RunFrame();
    if (engine::Application::HasQuit()) return false;
  }
  return true;
}

bool WaitForTheRun() {
  for (int i = 0; i < kMaxFramesToStart; ++i) {
    const auto* run = engine::FindObjectOfType<game::GameManager>();
    if (run != nullptr && run->state == game::GameManager::State::Playing) return RunFrames(kFramesIntoTheRun);
    if (!RunFrames(1)) return false;
  }
  return false;
}

void BM_Stage20InFlight(benchmark::State& state) {
  testing_support::TempDir folder;
  const app::ParseResult parsed =
      app::ParseCommandLine({"--offscreen", "--stage", std::to_string(kStage), "--data-dir", (folder / "data").string()});
  app::GameSession::OpenResult opened = app::GameSession::Open(parsed.commandLine);
  if (!opened.session) {
    state.SkipWithError("the offscreen display could not be opened");
    return;
  }
  game::MainManager::Instance()->DebugLevelIndex = kStage;
  game::AutoPlayer bot(false);
  engine::Application::AddSystem(bot);
  if (!WaitForTheRun()) {
    state.SkipWithError("the run did not start");
    engine::Application::RemoveSystem(bot);
    return;
  }
  engine::RenderSystem& renderer = *opened.session->Display().Renderer();
  std::vector<double> frameMs;
  long long drawCalls = 0;
  const double cpuAtStart = ProcessCpuMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    engine::Application::RunFrame();
    renderer.Device().Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    frameMs.push_back(took.count() * 1000.0);
    drawCalls += renderer.LastStats().drawCalls;
  }
  const double cpuMs = ProcessCpuMs() - cpuAtStart;
  const game::GameManager* run = game::GameManager::Instance();
  state.counters["still_playing"] = run != nullptr && run->state == game::GameManager::State::Playing;
  engine::Application::RemoveSystem(bot);
  opened.session->Finish();
  const double mean = [&] {
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    return sum / static_cast<double>(frameMs.size());
  }();
  std::sort(frameMs.begin(), frameMs.end());
  const std::size_t p99 = std::min(frameMs.size() - 1, frameMs.size() * 99 / 100);
  state.counters["mean_ms"] = mean;
  state.counters["p99_ms"] = frameMs[p99];
  state.counters["cpu_ms_all_threads"] = cpuMs / static_cast<double>(frameMs.size());
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(frameMs.size());
}
BENCHMARK(BM_Stage20InFlight)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
