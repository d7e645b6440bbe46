// A stage-like scene of components (Prefabs/Demo/ComponentStage: about 500 mesh renderers, a 3D
// label, a looping particle effect, the run camera and the light) stepped 300 frames offscreen at
// 540 x 960: gathering from the scene and rendering on the GL device, or gathering alone on the
// null device. Each frame is timed whole, GPU included; the counters give mean and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/SteppingClock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace {

using namespace engine;

constexpr int kFrames = 300;

enum class Backend { Gl, Null };

struct Offscreen {
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderDevice> device;
};

// Made once per process: the window outlives every benchmark run.
Offscreen& Shared() {
  static Offscreen& offscreen = *new Offscreen([] {
    Offscreen made;
    made.window = Window::Open({540, 960, true, "bench"}).window;
    if (made.window) made.device = CreateGlRenderDevice(GlSurface::Offscreen);
    return made;
  }());
  return offscreen;
}

void BM_ComponentStage(benchmark::State& state, Backend backend) {
  std::unique_ptr<RenderDevice> nullDevice;
  RenderDevice* device = nullptr;
  if (backend == Backend::Gl) {
    device = Shared().device.get();
    if (!device) {
      state.SkipWithError("no offscreen GL ES 3.0 context");
      return;
    }
  } else {
    nullDevice = CreateNullRenderDevice();
    device = nullDevice.get();
  }
  Screen::SetSize(540, 960);
  Application::Boot(std::make_unique<SteppingClock>(), false);
  const auto prefab = Resources::Load<Object>("Prefabs/Demo/ComponentStage");
  if (!prefab) {
    state.SkipWithError("the stage prefab did not load");
    return;
  }
  Instantiate(*prefab);
  RenderSystem renderer(*device);
  Application::AddSystem(renderer);
  std::vector<double> milliseconds;
  for (auto _ : state) {
    milliseconds.clear();
    for (int frame = 0; frame < kFrames; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      Application::RunFrame();
      device->Finish();
      milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  double total = 0;
  for (double value : milliseconds) total += value;
  state.counters["mean_ms"] = total / static_cast<double>(milliseconds.size());
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["draw_calls"] = renderer.LastStats().drawCalls;
  state.counters["triangles"] = renderer.LastStats().triangles;
  state.counters["items"] = static_cast<double>(renderer.LastFrame().items.size());
  Application::RemoveSystem(renderer);
  Application::Shutdown();
}

BENCHMARK_CAPTURE(BM_ComponentStage, gl_offscreen, Backend::Gl)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComponentStage, gather_only_null, Backend::Null)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
