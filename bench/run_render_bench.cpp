// The game as the player sees it: stage 20 booted offscreen at 540 x 960 like `snackroll
// --offscreen`, the bot steering, and 300 frames timed once the ball is in full flight (the
// whole frame: simulation, gathering, drawing and waiting for the GPU). Reports the mean and
// 99th-percentile frame time, the draw calls a frame, the processor time a frame took over all
// threads (the software rasteriser's too), and the ratio to a floor frame drawn after each one
// (the target is 1.6), which holds while the machine's speed drifts and the times do not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>
#include <sys/resource.h>
#include <time.h>
#include <vector>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "run/GameManager.h"
#include "snackroll/CommandLine.h"
#include "snackroll/GameSession.h"
#include "support/AllocationCounter.h"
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

// Processor time used so far by the calling thread: the game's, not the rasteriser's.
double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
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

// The floor of any frame on this rasteriser and machine: one opaque, lit, depth-tested layer over
// the whole screen after a clear, through the game's own device and context. A frame of the game
// is judged by its ratio to this.
struct FloorFrame {
  engine::Material floor;
  engine::RenderFrame frame;

  FloorFrame() {
    floor.SetMainColor({0.9f, 0.5f, 0.3f, 1.0f});
    frame.width = engine::Screen::Width();
    frame.height = engine::Screen::Height();
    engine::CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    frame.cameras.push_back(camera);
    const float aspect = static_cast<float>(frame.width) / static_cast<float>(frame.height);
    // Wider and taller than the view, half way into it, facing the camera.
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, -10.0f}), {2.2f * aspect, 2.2f, 1.0f});
    frame.items.push_back({engine::PrimitiveMeshes::Quad(), &floor, world, 0});
  }

  // Whether a frame of it covers the screen, read back from the device.
  bool Covers(engine::RenderDevice& device) const {
    device.Render(frame);
    const engine::Image drawn = device.ReadLastFrame();
    const std::size_t centre = (static_cast<std::size_t>(drawn.height / 2) * drawn.width + drawn.width / 2) * 4;
    return drawn.pixels.size() > centre && drawn.pixels[centre + 2] <= drawn.pixels[centre];
  }

  // One frame of it, drawn and finished, in milliseconds.
  double TimeOne(engine::RenderDevice& device) const {
    const auto start = std::chrono::steady_clock::now();
    device.Render(frame);
    device.Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
};

// The game stays booted for the whole program, since a second boot in one process does not get
// as far as a run; each repetition (--benchmark_repetitions) builds the stage afresh, as a
// player's next run does.
struct BootedOffscreen {
  testing_support::TempDir folder;
  app::GameSession::OpenResult opened;
  game::AutoPlayer bot{false};

  BootedOffscreen() {
    const app::ParseResult parsed =
        app::ParseCommandLine({"--offscreen", "--stage", std::to_string(kStage), "--data-dir", (folder / "data").string()});
    opened = app::GameSession::Open(parsed.commandLine);
    if (opened.session) engine::Application::AddSystem(bot);
  }

  // Left to the end of the program: shutting down here would end the benchmark's display.
  static BootedOffscreen& Get() {
    static BootedOffscreen* const booted = new BootedOffscreen();
    return *booted;
  }

  bool StartRun() {
    game::MainManager::Instance()->DebugLevelIndex = kStage;
    if (runs_++ > 0) engine::SceneManager::LoadScene("Game");
    return WaitForTheRun();
  }

 private:
  int runs_ = 0;
};

void BM_Stage20InFlight(benchmark::State& state) {
  BootedOffscreen& booted = BootedOffscreen::Get();
  if (!booted.opened.session) {
    state.SkipWithError("the offscreen display could not be opened");
    return;
  }
  engine::RenderSystem& renderer = *booted.opened.session->Display().Renderer();
  // The argument is the render scale in percent (--render-scale); set before the frames that
  // lead into the run, so the driver has built what the scaled frame needs before the timing.
  renderer.SetRenderScale(static_cast<float>(state.range(0)) / 100.0f);
  if (!booted.StartRun()) {
    state.SkipWithError("the run did not start");
    return;
  }
  // A floor frame after each frame of the game, so the ratio holds while the machine's speed
  // drifts; the counters other than the floor's cover the game's frames only.
  const FloorFrame floor;
  std::vector<double> frameMs;
  double floorMs = 0.0;
  long long drawCalls = 0;
  long long allocations = 0;
  double cpuMs = 0.0;
  double mainThreadMs = 0.0;
  double floorCpuMs = 0.0;
  frameMs.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const long long allocationsBefore = bench_support::Allocations();
    const double cpuBefore = ProcessCpuMs();
    const double mainThreadBefore = ThreadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    engine::Application::RunFrame();
    renderer.Device().Finish();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    mainThreadMs += ThreadCpuMs() - mainThreadBefore;
    cpuMs += ProcessCpuMs() - cpuBefore;
    allocations += bench_support::Allocations() - allocationsBefore;
    state.SetIterationTime(took.count());
    frameMs.push_back(took.count() * 1000.0);
    drawCalls += renderer.LastStats().drawCalls;
    const double floorCpuBefore = ProcessCpuMs();
    floorMs += floor.TimeOne(renderer.Device());
    floorCpuMs += ProcessCpuMs() - floorCpuBefore;
  }
  const game::GameManager* run = game::GameManager::Instance();
  state.counters["still_playing"] = run != nullptr && run->state == game::GameManager::State::Playing;
  const double mean = [&] {
    double sum = 0;
    for (double ms : frameMs) sum += ms;
    return sum / static_cast<double>(frameMs.size());
  }();
  std::sort(frameMs.begin(), frameMs.end());
  const std::size_t p99 = std::min(frameMs.size() - 1, frameMs.size() * 99 / 100);
  state.counters["mean_ms"] = mean;
  state.counters["floor_ms"] = floorMs / static_cast<double>(frameMs.size());
  state.counters["ratio_to_floor"] = mean * static_cast<double>(frameMs.size()) / floorMs;
  state.counters["p99_ms"] = frameMs[p99];
  state.counters["cpu_ms_all_threads"] = cpuMs / static_cast<double>(frameMs.size());
  // Two floors under ratio_to_floor on llvmpipe. Its rasteriser starts when the frame is
  // flushed, after the main thread has shaded and binned every triangle, so a frame takes at
  // least its main-thread time plus its fill: ratio_to_floor >= 1 + main_thread_ms / floor_ms.
  // Flushing earlier overlaps the two only while cores are idle, and with the rasteriser's
  // threads filling them the ratio cannot beat the processor time's: cpu_ratio_to_floor.
  state.counters["main_thread_ms"] = mainThreadMs / static_cast<double>(frameMs.size());
  state.counters["cpu_ratio_to_floor"] = cpuMs / floorCpuMs;
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(frameMs.size());
  // C++ allocations of any thread (the driver's own are C); steady frames should make none.
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frameMs.size());
  renderer.SetRenderScale(1.0f);
}
BENCHMARK(BM_Stage20InFlight)->Arg(100)->Arg(75)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor alone, with the processor time it takes over all threads.
void BM_FillFloor(benchmark::State& state) {
  BootedOffscreen& booted = BootedOffscreen::Get();
  if (!booted.opened.session) {
    state.SkipWithError("the offscreen display could not be opened");
    return;
  }
  engine::RenderDevice& device = booted.opened.session->Display().Renderer()->Device();
  const FloorFrame floor;
  if (!floor.Covers(device)) {
    state.SkipWithError("the floor did not cover the screen");
    return;
  }
  const double cpuAtStart = ProcessCpuMs();
  for (auto _ : state) state.SetIterationTime(floor.TimeOne(device) / 1000.0);
  state.counters["cpu_ms_all_threads"] = (ProcessCpuMs() - cpuAtStart) / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = device.LastFrameStats().drawCalls;
}
BENCHMARK(BM_FillFloor)->Iterations(kTimedFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
