/*
 * Drives the engine's shared state for one test. Settings go in first and the application boots
 * after them; teardown shuts it down before the roots are put back. Time moves by running whole
 * frames, either a set number or until a condition holds.
 */
#include "support/EngineFixture.h"

#include <cmath>
#include <memory>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SteppingClock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace testing_support {

void EngineFixture::SetUp() {
  engine::DataFolder::Set(dataDir_.Path());
  engine::Prefs::Use(std::make_unique<engine::MemoryPrefsBackend>());
  engine::Random::Seed(1);
  engine::Resources::SetRoot(SNACKROLL_ASSETS_DIR);
  // No sound card in tests: voices keep state and time without mixing, and no warning is logged.
  engine::AudioSettings silent;
  silent.output = engine::AudioOutput::Silent;
  engine::AudioSystem::Get().Configure(silent);
  engine::Application::Boot(std::make_unique<engine::SteppingClock>(kFrameSeconds), false);
}

void EngineFixture::TearDown() {
  engine::Application::Shutdown();
  // UseAssets may have moved the root.
  engine::Resources::SetRoot(SNACKROLL_ASSETS_DIR);
  engine::DataFolder::Set({});
}

void EngineFixture::AdvanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) engine::Application::RunFrame();
}

void EngineFixture::Advance(double seconds) {
  // 0.5 s gives 30 frames; 0.01 s is 0.6 of a frame and gives 1, while 0.005 s is 0.3 and runs
  // none.
  AdvanceFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

bool EngineFixture::AdvanceUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // done() is asked before the clock, so a condition met by the last frame counts even when the
  // limit has passed.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    engine::Application::RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

void EngineFixture::UseAssets(const std::filesystem::path& root) {
  engine::Resources::SetRoot(root);
  engine::SceneManager::Reset();
}

void EngineFixture::LoadScene(const std::string& name) {
  // ASSERT_TRUE returns from this function only: after a failed load the frame is skipped, but the
  // calling test goes on.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(name)) << "scene " << name;
  AdvanceFrames(1);
}

}  // namespace testing_support
