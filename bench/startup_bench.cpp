#include <benchmark/benchmark.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Cold start as a player meets it: the whole process, from exec to exit, of a headless game that
// boots, loads every clip and plays one frame (target: within 60 ms on the release build). The
// data folder is made once, so later runs start from a saved profile as a returning player does.
void BM_HeadlessFirstFrame(benchmark::State& state) {
  testing_support::TempDir data;
  for (auto _ : state) {
    const auto result =
        testing_support::RunSnackroll({"--headless", "--frames", "1", "--data-dir", data.Path().string()});
    if (result.status != 0) state.SkipWithError("the game did not exit cleanly");
  }
}
BENCHMARK(BM_HeadlessFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the offscreen GL context, whose first frame includes the driver's start and its
// first shader compiles (target: the first frame within 250 ms, which `--stats` reports; this
// times the whole process around it).
void BM_OffscreenFirstFrame(benchmark::State& state) {
  testing_support::TempDir data;
  for (auto _ : state) {
    const auto result =
        testing_support::RunSnackroll({"--offscreen", "--frames", "1", "--data-dir", data.Path().string()});
    if (result.status != 0) state.SkipWithError("the game did not exit cleanly");
  }
}
BENCHMARK(BM_OffscreenFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
