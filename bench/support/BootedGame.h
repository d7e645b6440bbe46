#pragma once
#include <memory>

#include "app/MainManager.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

// The engine booted as the program boots it (a fresh profile, seed 1, a 640 x 1136 screen), with
// "Game" loaded, for the length of one benchmark.
class BootedGame {
 public:
  BootedGame() {
    engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
    engine::Random::Seed(1);
    engine::Application::Boot(std::make_unique<engine::SteppingClock>(), false);
    engine::Screen::SetSize(640, 1136);
    game::MainManager::CreateSelf();
    engine::SceneManager::LoadSceneNow("Game");
    engine::Application::RunFrame();
  }
  ~BootedGame() { engine::Application::Shutdown(); }
  BootedGame(const BootedGame&) = delete;
  BootedGame& operator=(const BootedGame&) = delete;

  static void RunFor(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) engine::Application::RunFrame();
  }
};
