#include <benchmark/benchmark.h>

#include <memory>

#include "app/SceneNavigator.h"
#include "audio/AudioManagers.h"
#include "audio/AudioName.h"
#include "audio/SEManager.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kEffectChannels = 30;

// The engine as the game runs it, rendering through OpenAL's loopback (no sound card needed).
void BootEngine() {
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  engine::AudioSystem::Get().Configure(engine::AudioSystem::LoopbackSettings());
  engine::Application::Boot(std::make_unique<engine::SteppingClock>(1.0 / 60.0), false);
}

engine::Object* CreateAudioManagers() {
  engine::Object::Create("SceneNavigator")->AddComponent<game::SceneNavigator>();
  engine::Object* audio = engine::Object::Create("AudioManager");
  game::AudioManagers::AddTo(*audio);
  return audio;
}

// Effects played back to back, as a busy run does; every 30 plays the channels are freed (outside
// the timing) so each call takes the play path rather than the dropped one.
void BM_PlaySE(benchmark::State& state) {
  BootEngine();
  CreateAudioManagers();
  engine::Application::RunFrame();
  game::SEManager& se = *game::SEManager::Instance();
  const std::string* const names[] = {&game::AudioName::EAT_01, &game::AudioName::GEM};
  long long plays = 0;
  long long during = 0;
  for (auto _ : state) {
    const long long before = bench_support::Allocations();
    se.PlaySE(*names[plays % 2]);
    during += bench_support::Allocations() - before;
    if (++plays % kEffectChannels == 0) {
      state.PauseTiming();
      se.StopSE(game::AudioName::EAT_01);
      se.StopSE(game::AudioName::GEM);
      state.ResumeTiming();
    }
  }
  state.counters["allocations_per_play"] = benchmark::Counter(static_cast<double>(during) / static_cast<double>(plays));
  if (during != 0) state.SkipWithError("playing an effect allocated");
  engine::Application::Shutdown();
}
BENCHMARK(BM_PlaySE)->Iterations(10000);

// Start-up of both managers with nothing decoded yet: the listener, 31 channels, and every clip
// of "Audio/BGM" and "Audio/SE" decoded and indexed (target: at most 50 ms).
void BM_StartUpLoadingAllClips(benchmark::State& state) {
  BootEngine();
  for (auto _ : state) {
    state.PauseTiming();
    engine::AudioResources::Cache().Clear();
    engine::Resources::UnloadAll();
    state.ResumeTiming();
    engine::Object* audio = CreateAudioManagers();
    state.PauseTiming();
    engine::Application::Shutdown();
    benchmark::DoNotOptimize(audio);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpLoadingAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
