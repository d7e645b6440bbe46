// Renders a scene shaped like a stage offscreen at 540 x 960 through the run's orthographic camera:
// 400 course boxes of four kinds, 60 pieces of food, two rows of 32 fogged buildings and a burst of
// particles under a sky.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/RenderDevice.h"

namespace {

using namespace engine;

// The frame points into the other two members: its items at the materials, its particle entry at
// the emitter. Once built, the scene must stay where it is and the material list must not grow, or
// those pointers dangle.
struct StageScene {
  std::vector<Material> materials;
  ParticleEmitter sparks;
  RenderFrame frame;
};

Material Coloured(Color color, float glossiness = 0.2f) {
  Material material;
  material.SetMainColor(color);
  material.SetFloat("_Glossiness", glossiness);
  return material;
}

// Scales first and moves second, so the position is not itself scaled.
glm::mat4 Place(glm::vec3 position, glm::vec3 scale) {
  return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

enum class View { RunCamera, WholeStage };

void BuildStage(StageScene& scene, View view) {
  // Indices 0 to 3 are the course kinds, 4 and 5 the glossier food, and 6 the buildings; the loops
  // below rely on this order.
  scene.materials = {Coloured({0.95f, 0.85f, 0.6f, 1}), Coloured({0.4f, 0.8f, 1.0f, 1}),
                     Coloured({1.0f, 0.45f, 0.4f, 1}),  Coloured({0.6f, 0.9f, 0.5f, 1}),
                     Coloured({1.0f, 0.8f, 0.2f, 1}, 0.8f), Coloured({0.9f, 0.4f, 0.8f, 1}, 0.6f),
                     Coloured({0.8f, 0.8f, 0.9f, 1})};
  // A reference into the vector, valid because nothing is added to it afterwards.
  Material& building = scene.materials.back();
  building.SetFloat("_FogMinHeight", -2.0f);
  building.SetFloat("_FogFade", 12.0f);
  const std::vector<MeshPtr> course = {PrimitiveMeshes::Box(), PrimitiveMeshes::Box(), PrimitiveMeshes::RoundedBox(),
                                       PrimitiveMeshes::Box()};
  const std::vector<glm::vec3> sizes = {{4, 0.4f, 3}, {0.3f, 0.3f, 3}, {0.9f, 0.9f, 0.9f}, {0.3f, 1.2f, 3}};
  auto& items = scene.frame.items;
  for (int i = 0; i < 400; ++i) {
    const int kind = i % 4;
    // Four boxes share a row and rows are 3 units apart going away from the camera, from z 0 to
    // -297.
    const float z = -static_cast<float>(i / 4) * 3.0f;
    // Kind 1 switches sides from row to row: item 1 is at -1.8 and item 5 at 1.8. Kind 2 wanders
    // over five places, so item 6 gets 6 % 5 - 2 = -1. Kind 3 gets 0 here, but the placement below
    // puts it at 2.2.
    const float x = kind == 1 ? (i % 8 < 4 ? -1.8f : 1.8f) : kind == 2 ? static_cast<float>(i % 5) - 2.0f : 0.0f;
    const float y = kind == 0 ? -0.2f : kind == 3 ? 0.6f : 0.45f;
    items.push_back({course[kind], &scene.materials[kind], Place({kind == 3 ? 2.2f : x, y, z}, sizes[kind])});
  }
  const std::vector<MeshPtr> food = {PrimitiveMeshes::Sphere(), PrimitiveMeshes::Torus(), PrimitiveMeshes::Cone()};
  for (int i = 0; i < 60; ++i) {
    // Three shapes against two materials, so the pairing repeats only after six pieces.
    items.push_back({food[i % 3], &scene.materials[4 + i % 2],
                     Place({static_cast<float>(i % 3) - 1.0f, 0.5f, -5.0f * i}, glm::vec3(0.6f))});
  }
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 32; ++i) {
      // Cycles through 6, 12, 18, 9 and 15: for i = 3, 21 % 5 is 1 and the height is 9.
      const float height = 6.0f + static_cast<float>((i * 7) % 5) * 3.0f;
      // The centre is half the height above -10, so buildings of different heights share one base
      // level: a height of 12 is centred at -4.
      items.push_back({PrimitiveMeshes::Box(), &building,
                       Place({row == 0 ? -9.0f : 9.0f, height * 0.5f - 10.0f, -10.0f * i}, {6, height, 6})});
    }
  }
  scene.sparks.Settings().burstCount = 60;
  // Played after the burst count is set, so the burst uses it.
  scene.sparks.Play({0.0f, 1.0f, -4.0f});
  scene.frame.particles.push_back({&scene.sparks});
  // The run camera: orthographic, sized for a 9:16 screen, looking down the course from behind.
  CameraView camera;
  camera.orthographic = true;
  camera.orthographicSize = 6.65f;
  // Looks towards negative z, which is why the course is laid out with falling z.
  camera.view = glm::lookAt(glm::vec3(0, 12, 10), glm::vec3(0, 0, -6), glm::vec3(0, 1, 0));
  camera.clear = CameraClear::Sky;
  camera.nearClip = 0.3f;
  camera.farClip = 200.0f;
  if (view == View::WholeStage) {
    // A wide perspective view down all 300 units of the course: the worst case, not the game's.
    camera.orthographic = false;
    camera.view = glm::lookAt(glm::vec3(0, 6, 8), glm::vec3(0, 0, -6), glm::vec3(0, 1, 0));
    // Twice the run camera's range, so the end of the course near z -300 is not clipped.
    camera.farClip = 400.0f;
  }
  scene.frame.cameras.push_back(camera);
  scene.frame.width = 540;
  scene.frame.height = 960;
}

// The view is built once, and in the loop only the particles change between frames. A window or
// device that cannot be created skips the benchmark with a message instead of crashing on a null
// pointer.
void BM_StageFrameOffscreen(benchmark::State& state, View view) {
  // Opened before the device and declared before it, so the device is destroyed while the window
  // still exists.
  auto opened = Window::Open({540, 960, true, "render_bench"});
  if (!opened.window) {
    state.SkipWithError(opened.error.c_str());
    return;
  }
  auto device = CreateGlRenderDevice(GlSurface::Offscreen);
  if (!device) {
    state.SkipWithError("the GL render device did not build");
    return;
  }
  StageScene scene;
  BuildStage(scene, view);
  device->Render(scene.frame);  // uploads meshes once, outside the timing
  device->Finish();
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The emitter advances by a fixed sixtieth of a second however long the frame took, so runs
    // draw the same moments of the burst.
    scene.sparks.Step(1.0f / 60.0f);
    device->Render(scene.frame);
    opened.window->Present();
    device->Finish();
    // The sample covers the particle step, the render, the present and the finish.
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorted for the percentile: with 300 samples the index is 300 * 99 / 100 = 297, the third
  // largest time.
  std::sort(milliseconds.begin(), milliseconds.end());
  double total = 0.0;
  for (double value : milliseconds) total += value;
  state.counters["mean_ms"] = total / static_cast<double>(milliseconds.size());
  state.counters["p99_ms"] = milliseconds[std::min(milliseconds.size() - 1, milliseconds.size() * 99 / 100)];
  // Taken from the last frame alone, not summed over the run.
  state.counters["draw_calls"] = device->LastFrameStats().drawCalls;
  state.counters["triangles"] = device->LastFrameStats().triangles;
}
// The count is fixed at 300 so the percentile rests on the same number of samples each time, and
// real time is used because waiting on the GPU is not CPU time.
BENCHMARK_CAPTURE(BM_StageFrameOffscreen, run_camera, View::RunCamera)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// The same measurement with the wide perspective camera, reported under its own name.
BENCHMARK_CAPTURE(BM_StageFrameOffscreen, whole_stage, View::WholeStage)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
