#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/MainManager.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "profile/UserData.h"
#include "run/GameManager.h"
#include "run/Player.h"

// Counts every allocation of the process, so the benchmark shows what a run's frame costs the heap.
namespace {
std::atomic<long long> allocations{0};
}

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// The library's temporary buffers come through the nothrow form; it must pair with the free above.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

engine::Object* Place(const char* path, glm::vec3 at) {
  engine::Object* placed = engine::Instantiate(*engine::Resources::Load<engine::Object>(path));
  placed->GetTransform().SetPosition(at);
  return placed;
}

// A run in progress on a long floor lined with gems: the ball rolls, steers, holds the magnet,
// and every frame a bite and a hit replay pooled effects. With `shrinking` the ball also shrinks
// on its own as in normal play; without it (the test course) its size holds still.
class RunningCourse {
 public:
  explicit RunningCourse(bool shrinking) {
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Random::Seed(1);
    engine::Application::Boot(std::make_unique<engine::SteppingClock>(), false);
    engine::Screen::SetSize(1000, 2000);
    game::MainManager::CreateSelf();
    engineAllocationsPerFrame_ = CountPerFrame([] { engine::Application::RunFrame(); });
    game::UserData::SetItemTime(1.0e6f);
    engine::Object* holder = engine::Object::Create("GameManager");
    holder->SetActive(false);
    manager_ = holder->AddComponent<game::GameManager>();
    manager_->IsDevMode = true;
    manager_->IsDeveModeTestCourse = !shrinking;
    holder->SetActive(true);
    Place("Prefabs/Pieces/WideFloor", {0.0f, 0.0f, -10.0f})->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0e5f});
    for (int i = 0; i < 200; ++i) Place("Prefabs/Pieces/Gem", {8.0f, 0.0f, 20.0f * i});
    player_ = Place("Prefabs/Run/Player", {0.0f, 2.35f, 0.0f})->GetComponent<game::Player>();
    manager_->GameStart();
    player_->SetMagnet();
    engine::Input::PointerDown({500.0f, 1000.0f});
    for (int frame = 0; frame < 120; ++frame) Frame();
  }
  ~RunningCourse() {
    engine::Input::Reset();
    engine::Application::Shutdown();
  }
  RunningCourse(const RunningCourse&) = delete;
  RunningCourse& operator=(const RunningCourse&) = delete;

  // What the engine's own frame loop allocates, measured on the empty world before the run.
  double EngineAllocationsPerFrame() const { return engineAllocationsPerFrame_; }

  void Frame() {
    swing_ = -swing_;
    engine::Input::PointerMove({500.0f + swing_, 1000.0f});
    manager_->ShowFoodEffect(player_->GetTransform().Position());
    manager_->ShowHitBlockEffect(player_->GetTransform().Position());
    engine::Application::RunFrame();
    engine::Input::NextFrame();
  }

 private:
  game::GameManager* manager_ = nullptr;
  game::Player* player_ = nullptr;
  float swing_ = 30.0f;
  double engineAllocationsPerFrame_ = 0.0;

  template <typename Step>
  static double CountPerFrame(Step step) {
    constexpr int kFrames = 600;
    const long long before = allocations.load();
    for (int frame = 0; frame < kFrames; ++frame) step();
    return static_cast<double>(allocations.load() - before) / kFrames;
  }
};

void RunFrames(benchmark::State& state, bool shrinking) {
  RunningCourse course(shrinking);
  const long long before = allocations.load();
  for (auto _ : state) course.Frame();
  const double perFrame = static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.counters["allocations_per_frame"] = perFrame;
  // The run's share over the engine's own frame loop.
  state.counters["run_allocations_per_frame"] = perFrame - course.EngineAllocationsPerFrame();
  state.SetItemsProcessed(state.iterations());
}

// The run's own work: pools, magnet query, steering, fog, speed. Target: no allocation.
void BM_RunFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Normal play: every size change also makes the physics layer rebuild the ball's shape.
void BM_RunFrameShrinking(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_RunFrameShrinking)->Unit(benchmark::kMicrosecond)->Iterations(1500);

}  // namespace
