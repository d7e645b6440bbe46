// The UI of the title and result screens as the game shows them: building a frame's draw list, and
// how many draw calls it makes (one per batch of quads sharing a texture).
#include <benchmark/benchmark.h>

#include "engine/ui/UISystem.h"
#include "run/GameManager.h"
#include "support/AllocationCounter.h"
#include "support/BootedGame.h"

namespace {

// The screens have been drawn for a while, so their labels are laid out and the list is sized.
void MeasureUi(benchmark::State& state) {
  std::size_t batches = 0;
  std::size_t quads = 0;
  const long long before = bench_support::Allocations();
  for (auto _ : state) {
    const engine::UIDrawList& list = engine::UISystem::Get().BuildDrawList();
    batches = list.BatchCount();
    quads = list.Quads().size();
    benchmark::DoNotOptimize(batches);
  }
  state.counters["allocations_per_frame"] = static_cast<double>(bench_support::Allocations() - before) /
                                            static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(batches);
  state.counters["quads"] = static_cast<double>(quads);
}

void BM_TitleScreenUi(benchmark::State& state) {
  BootedGame booted;
  BootedGame::RunFor(1.0);
  MeasureUi(state);
}
BENCHMARK(BM_TitleScreenUi)->Unit(benchmark::kMicrosecond);

// A cleared first stage with 12 gems on the X2.5 plate, once the full result is up.
void BM_ResultScreenUi(benchmark::State& state) {
  BootedGame booted;
  game::GameManager* run = game::GameManager::Instance();
  run->GameStart();
  run->Set_coin(12);
  run->SetxTime(2.5f);
  run->End(true, 2.0f);
  BootedGame::RunFor(4.0);
  MeasureUi(state);
}
BENCHMARK(BM_ResultScreenUi)->Unit(benchmark::kMicrosecond);

}  // namespace
