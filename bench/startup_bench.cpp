#include <benchmark/benchmark.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

// Cold start as a player meets it: the whole process, from exec to exit, of a game that boots,
// loads every clip and plays one frame. The data folder is made once, so later runs start from a
// saved profile as a returning player does. Targets on the release build: headless within 60 ms;
// offscreen, whose first frame includes the driver's start and its first shader compiles, the
// first frame within 250 ms, which `--stats` reports (this times the whole process around it).
void BM_FirstFrame(benchmark::State& state, const char* display) {
  testing_support::TempDir data;
  for (auto _ : state) {
    const auto result = testing_support::RunSnackroll({display, "--frames", "1", "--data-dir", data.Path().string()});
    if (result.status != 0) state.SkipWithError("the game did not exit cleanly");
  }
}
BENCHMARK_CAPTURE(BM_FirstFrame, Headless, "--headless")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstFrame, Offscreen, "--offscreen")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
