/*
 * Writes a line of JSON about the ball at the end of frames in which a run is being played. Open
 * makes the file, and OnFrameEnd does the rest: FindRun refreshes the references when needed,
 * BeingPlayed filters the state, and only then is the line built and flushed.
 */
#include "snackroll/RunTrace.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObjects.h"
#include "run/GameManager.h"
#include "run/Player.h"

namespace app {
namespace {

const char* StateName(game::GameManager::State state) {
  switch (state) {
    case game::GameManager::State::Waiting: return "Waiting";
    case game::GameManager::State::Playing: return "Playing";
    case game::GameManager::State::Ending: return "Ending";
    case game::GameManager::State::OtherUI: return "OtherUI";
  }
  return "Unknown";
}

bool BeingPlayed(game::GameManager::State state) {
  return state == game::GameManager::State::Playing || state == game::GameManager::State::Ending;
}

// The main camera's pixels of a world point; null while there is no main camera.
std::string OnScreen(const glm::vec3& world) {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return "null";
  const glm::vec3 screen = camera->WorldToScreenPoint(world);
  return fmt::format("[{:.1f}, {:.1f}]", screen.x, screen.y);
}

}  // namespace

std::unique_ptr<RunTrace> RunTrace::Open(const std::string& path, std::string& error) {
  // Truncating drops an earlier trace at the same path.
  std::ofstream out(path, std::ios::trunc);
  if (!out) {
    error = "cannot write the trace file " + path;
    return nullptr;
  }
  return std::unique_ptr<RunTrace>(new RunTrace(std::move(out)));
}

// Each scene load makes a new ball and run controller; the old references have gone null by then.
bool RunTrace::FindRun() {
  // Both are looked up again when either is null, so the pair is renewed together; while one is
  // not found, the search is repeated on the next frame.
  if (!manager_ || !player_) {
    manager_ = engine::FindObjectOfType<game::GameManager>();
    player_ = engine::FindObjectOfType<game::Player>();
  }
  return manager_ && player_;
}

void RunTrace::OnFrameEnd() {
  if (!FindRun() || !BeingPlayed(manager_->state)) return;
  const engine::Transform& ball = player_->GetTransform();
  const glm::vec3 at = ball.Position();
  // Doubled braces print as single ones. The size is the x scale alone, and OnScreen gives either
  // a pair or a bare null, both valid JSON without quotes.
  out_ << fmt::format(R"({{"frame": {}, "t": {:.3f}, "state": "{}", "pos": [{:.3f}, {:.3f}, {:.3f}], "size": {:.3f}, "screen": {}}})",
                      engine::Time::FrameCount(), engine::Time::GameTimeExact(), StateName(manager_->state), at.x,
                      at.y, at.z, ball.LocalScale().x, OnScreen(at))
       << '\n'
       << std::flush;
}

}  // namespace app
