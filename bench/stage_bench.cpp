#include <benchmark/benchmark.h>

#include <memory>

#include "app/MainManager.h"
#include "debug/AutoPlayer.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"
#include "profile/UserData.h"

namespace {

// The headless program's input frame: presses and releases last one frame.
class InputFrame : public engine::EngineSystem {
 public:
  void OnFrameStart() override { engine::Input::NextFrame(); }
};

constexpr long kFrameCap = 60 * 120;

// A whole stage played by the bot, headless, from the "Game" load to the result screen.
// sim_speed is simulated seconds per real second: how many times faster than real time.
void BM_WholeStage(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  double simulated = 0.0;
  bool cleared = true;
  for (auto _ : state) {
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
    game::UserData::ForgetCachedValues();  // a new player each time, as the fresh store says
    engine::Input::Reset();                // the last run's finger is still down
    engine::Random::Seed(1);
    engine::Application::Boot(std::make_unique<engine::SteppingClock>(), false);
    game::MainManager::CreateSelf();
    game::MainManager::Instance()->DebugLevelIndex = stage;
    InputFrame input;
    game::AutoPlayer bot;
    engine::Application::AddSystem(input);
    engine::Application::AddSystem(bot);
    engine::SceneManager::LoadSceneNow("Game");
    for (long frame = 0; frame < kFrameCap && !bot.Finished(); ++frame) engine::Application::RunFrame();
    simulated += engine::Time::GameTime();
    engine::Application::Run(0);  // the quit the bot asked for, with its notifications
    cleared = cleared && bot.Result().clear;
    engine::Application::RemoveSystem(bot);
    engine::Application::RemoveSystem(input);
    engine::Application::Shutdown();
  }
  state.counters["sim_speed"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["cleared"] = cleared ? 1.0 : 0.0;
}
BENCHMARK(BM_WholeStage)->Arg(1)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
