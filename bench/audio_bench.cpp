#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioDevice.h"

// Counts every allocation of the process, so the benchmark shows what playing costs the heap.
namespace {
std::atomic<long long> allocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
  const long long before = allocations.load();
  for (auto _ : state) {
    const engine::VoiceId voice = voices[next % voices.size()];
    device.SetPitch(voice, 1.0f);
    device.SetClip(voice, clips[next % clips.size()]);
    device.SetVolume(voice, 1.0f);
    device.Play(voice);
    ++next;
  }
  state.counters["allocations_per_play"] =
      benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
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
