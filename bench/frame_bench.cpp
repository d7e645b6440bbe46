#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "support/BootedGame.h"

namespace {

// Every screen change reloads "Game": the old scene goes, the new one is built and woken.
void BM_GameSceneReload(benchmark::State& state) {
  BootedGame booted;
  for (auto _ : state) {
    engine::SceneManager::LoadScene("Game");
    engine::Application::RunFrame();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneReload)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame(benchmark::State& state) {
  BootedGame booted;
  for (auto _ : state) engine::Application::RunFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
