/*
 * Times the SQLite preferences store on its own, in a temporary folder made for each benchmark.
 * Both benchmarks cycle through the same 64 keys, one writing a key per iteration and the other
 * reading keys stored before the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/SqlitePrefsBackend.h"
#include "support/TempDir.h"

namespace {

constexpr int kKeys = 64;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("KEY_BENCH_" + std::to_string(i));
  return keys;
}

// Every SetInt is a committed, crash-durable transaction before it returns.
void BM_SetIntWriteThrough(benchmark::State& state) {
  testing_support::TempDir folder;
  engine::SqlitePrefsBackend store(folder / engine::SqlitePrefsBackend::kFileName);
  const auto keys = Keys();
  int counter = 0;
  for (auto _ : state) {
    // The value is the running counter, so a key changes on each visit: key 0 is given 0, then 64,
    // then 128.
    benchmark::DoNotOptimize(store.Apply({false, {{keys[static_cast<std::size_t>(counter % kKeys)], counter}}}));
    ++counter;
  }
  state.SetItemsProcessed(state.iterations());
}
// A durable write spends much of its time waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_SetIntWriteThrough)->UseRealTime();

void BM_GetInt(benchmark::State& state) {
  testing_support::TempDir folder;
  engine::SqlitePrefsBackend store(folder / engine::SqlitePrefsBackend::kFileName);
  const auto keys = Keys();
  // Fills all 64 keys first, so each timed read finds a stored value.
  for (int i = 0; i < kKeys; ++i) store.Apply({false, {{keys[static_cast<std::size_t>(i)], i}}});
  int counter = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.Get(keys[static_cast<std::size_t>(counter % kKeys)]));
    ++counter;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetInt);

}  // namespace
