#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObjects.h"
#include "profile/UserData.h"
#include "run/Food.h"
#include "run/GameManager.h"
#include "run/Player.h"
#include "support/AllocationCounter.h"

namespace {

constexpr int kEngineFrames = 600;

// The engine booted headless with a fresh profile and the persistent managers, nothing else.
void BootEngine() {
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  game::UserData::ForgetCachedValues();
  engine::Input::Reset();
  engine::Random::Seed(1);
  engine::Application::Boot(std::make_unique<engine::SteppingClock>(), false);
  engine::Screen::SetSize(1000, 2000);
  game::MainManager::CreateSelf();
}

// What the engine's own frame loop allocates per frame, on the empty world just booted.
double EngineAllocationsPerFrame() {
  for (int frame = 0; frame < 60; ++frame) engine::Application::RunFrame();  // first frames warm up
  const long long before = bench_support::Allocations();
  for (int frame = 0; frame < kEngineFrames; ++frame) engine::Application::RunFrame();
  return static_cast<double>(bench_support::Allocations() - before) / kEngineFrames;
}

void ReportAllocations(benchmark::State& state, long long allocations, long long frames, double engine) {
  const double perFrame = frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  state.counters["engine_allocations_per_frame"] = engine;
  state.counters["allocations_per_frame"] = perFrame;
  // The run's share over the engine's own frame loop.
  state.counters["run_allocations_per_frame"] = perFrame - engine;
}

engine::Object* Place(const char* path, glm::vec3 at) {
  engine::Object* placed = engine::Instantiate(*engine::Resources::Load<engine::Object>(path));
  placed->GetTransform().SetPosition(at);
  return placed;
}

// A run in progress on a long floor lined with gems: the ball rolls, steers, holds the magnet,
// and every frame a bite and a hit replay pooled effects. With `shrinking` the ball also shrinks
// on its own as in normal play, so the physics layer resizes its shape every step; without it
// (the test course) its size holds still.
class RunningCourse {
 public:
  explicit RunningCourse(bool shrinking) {
    BootEngine();
    engineAllocationsPerFrame_ = EngineAllocationsPerFrame();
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
};

void RunFrames(benchmark::State& state, bool shrinking) {
  RunningCourse course(shrinking);
  const long long before = bench_support::Allocations();
  for (auto _ : state) course.Frame();
  ReportAllocations(state, bench_support::Allocations() - before, static_cast<long long>(state.iterations()),
                    course.EngineAllocationsPerFrame());
  state.SetItemsProcessed(state.iterations());
}

// The run's own work: pools, magnet query, steering, fog, speed. Target: no allocation.
void BM_RunFrame(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_RunFrame)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// Normal play: the ball shrinks every frame and its collider follows.
void BM_RunFrameShrinking(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_RunFrameShrinking)->Unit(benchmark::kMicrosecond)->Iterations(1500);

// The bot's own frame work, left out of the count: it stands in for the player's finger.
class UncountedBot : public engine::EngineSystem {
 public:
  void OnFrameStart() override { Uncounted([this] { bot_.OnFrameStart(); }); }
  void OnFrameEnd() override { Uncounted([this] { bot_.OnFrameEnd(); }); }
  const game::AutoPlayer& Bot() const { return bot_; }
  long long Excluded() const { return excluded_; }

 private:
  template <typename Work>
  void Uncounted(Work work) {
    const long long before = bench_support::Allocations();
    work();
    excluded_ += bench_support::Allocations() - before;
  }

  game::AutoPlayer bot_{false};
  long long excluded_ = 0;
};

// The headless program's input frame: presses and releases last one frame.
class InputFrame : public engine::EngineSystem {
 public:
  void OnFrameStart() override { engine::Input::NextFrame(); }
};

// A magnet on the bot's way: just before the first food far enough ahead that the ball takes it
// inside the measured stretch. The bot goes for the food and so runs through the magnet, which
// then pulls the food around it as in play.
void PlaceMagnetAhead(const game::Player& player) {
  constexpr float kAhead = 25.0f;
  const glm::vec3 ball = player.GetTransform().Position();
  std::optional<glm::vec3> target;
  for (const game::Food* food : engine::FindObjectsOfType<game::Food>()) {
    const glm::vec3 at = food->GetTransform().Position();
    if (at.z > ball.z + kAhead && (!target || at.z < target->z)) target = at;
  }
  if (target) Place("Prefabs/Pieces/ItemMagnet", *target - glm::vec3(0.0f, 0.0f, 3.0f));
}

// What one real stage's run costs the heap per frame, in the "Game" scene with the bot
// steering: measured from 1.5 s after the start (the start hold and the first bite, hit and
// gem, which make the effect pools) to the end of the run. Stage 3 holds food, gems, a block and
// rails along the way, and a magnet is laid on the bot's way (the stage's own lies off it).
void BM_StageRunFrame(benchmark::State& state) {
  constexpr int kStage = 3;
  constexpr long kFrameCap = 60 * 120;
  for (auto _ : state) {
    BootEngine();
    const double engineFrame = EngineAllocationsPerFrame();
    InputFrame input;
    UncountedBot bot;
    engine::Application::AddSystem(input);
    engine::Application::AddSystem(bot);
    game::MainManager::Instance()->DebugLevelIndex = kStage;
    engine::SceneManager::LoadSceneNow("Game");
    auto* manager = engine::FindObjectOfType<game::GameManager>();
    auto* player = engine::FindObjectOfType<game::Player>();
    long frame = 0;
    for (; frame < kFrameCap && manager->state != game::GameManager::State::Playing; ++frame) {
      engine::Application::RunFrame();
    }
    for (int warm = 0; warm < 90; ++warm, ++frame) engine::Application::RunFrame();
    PlaceMagnetAhead(*player);
    const long long before = bench_support::Allocations();
    const long long excludedBefore = bot.Excluded();
    long long measured = 0;
    bool magnet = false;
    for (; frame < kFrameCap && manager->state == game::GameManager::State::Playing; ++frame, ++measured) {
      engine::Application::RunFrame();
      magnet = magnet || player->HaveManget();
    }
    const long long allocations = bench_support::Allocations() - before - (bot.Excluded() - excludedBefore);
    ReportAllocations(state, allocations, measured, engineFrame);
    state.counters["frames"] = static_cast<double>(measured);
    state.counters["food"] = manager->_score();
    state.counters["gems"] = manager->_coin();
    state.counters["magnet"] = magnet ? 1.0 : 0.0;
    state.counters["cleared"] = manager->IsClear() ? 1.0 : 0.0;
    engine::Application::RemoveSystem(bot);
    engine::Application::RemoveSystem(input);
    engine::Input::Reset();
    engine::Application::Shutdown();
  }
}
BENCHMARK(BM_StageRunFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
