#include <benchmark/benchmark.h>


#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioDevice.h"
#include "support/AllocationCounter.h"

namespace {

// The game's effect channels: every clip loaded and uploaded, then effects started on the
// channels in turn, as the effect manager does (pitch, clip, volume, play).
void BM_PlayEffect(benchmark::State& state) {
  engine::AudioClipCache cache;
  const auto clips = cache.LoadAll("Audio/SE");
  engine::AudioDevice device({engine::AudioOutput::Loopback, "", 31, 44100, 2});
  std::vector<engine::VoiceId> voices;
  for (int i = 0; i < 31; ++i) voices.push_back(device.CreateVoice());
  for (const auto& clip : clips) device.Prepare(clip);
  std::size_t next = 0;
  const long long before = bench_support::Allocations();
  for (auto _ : state) {
    const engine::VoiceId voice = voices[next % voices.size()];
    device.SetPitch(voice, 1.0f);
    device.SetClip(voice, clips[next % clips.size()]);
    device.SetVolume(voice, 1.0f);
    device.Play(voice);
    ++next;
  }
  state.counters["allocations_per_play"] =
      benchmark::Counter(static_cast<double>(bench_support::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayEffect)->Iterations(10000);

// Start-up: decoding every clip of both folders from disk (target: at most 50 ms).
void BM_LoadAllClips(benchmark::State& state) {
  for (auto _ : state) {
    engine::AudioClipCache cache;
    benchmark::DoNotOptimize(cache.LoadAll("Audio/BGM"));
    benchmark::DoNotOptimize(cache.LoadAll("Audio/SE"));
  }
}
BENCHMARK(BM_LoadAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
