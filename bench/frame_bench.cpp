#include <benchmark/benchmark.h>

#include <memory>

#include "app/MainManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"

namespace {

// The engine booted as the program boots it, with "Game" loaded, for the length of one benchmark.
class BootedGame {
 public:
  BootedGame() {
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Random::Seed(1);
    engine::Application::Boot(std::make_unique<engine::SteppingClock>(), false);
    game::MainManager::CreateSelf();
    engine::SceneManager::LoadSceneNow("Game");
    engine::Application::RunFrame();
  }
  ~BootedGame() { engine::Application::Shutdown(); }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;
};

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
