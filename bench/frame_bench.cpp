#include <benchmark/benchmark.h>

#include "app/MainManager.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/BootedGame.h"

namespace {

void BuildGame(int stage) {
  game::MainManager::Instance()->DebugLevelIndex = stage;
  engine::SceneManager::LoadScene("Game");
  engine::Application::RunFrame();
}

// Out of line, so callgrind can count the reloads alone: --toggle-collect='*ReloadGame*'.
[[gnu::noinline]] void ReloadGame(int stage) { BuildGame(stage); }

// Every screen change reloads "Game": the old scene goes, the new one is built and woken. The
// argument is the stage built, and the scene replaced holds the same stage; later stages hold
// thousands of components.
void BM_GameSceneReload(benchmark::State& state) {
  BootedGame booted;
  const int stage = static_cast<int>(state.range(0));
  BuildGame(stage);
  for (auto _ : state) ReloadGame(stage);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneReload)->Arg(1)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame(benchmark::State& state) {
  BootedGame booted;
  for (auto _ : state) engine::Application::RunFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
