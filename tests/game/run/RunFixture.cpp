/*
 * Sets up and tears down the engine state around a run and builds its parts from prefabs. SetUp
 * goes from the engine to the stored values, the managers and the screen, then routes sounds into
 * lists; TearDown puts the shared bindings back. Time moves in whole frames through AdvanceFrames,
 * on which the waiting helpers are built.
 */
#include "RunFixture.h"

#include <algorithm>

#include "app/MainManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "profile/UserData.h"
#include "audio/GameAudio.h"

namespace game {

void RunFixture::SetUp() {
  EngineFixture::SetUp();
  // Cached values are dropped here and again in TearDown, so one test's profile does not reach the
  // next.
  UserData::ForgetCachedValues();
  MainManager::CreateSelf();
  engine::Screen::SetSize(1000, 2000);
  played_.clear();
  stopped_.clear();
  GameAudio::Binding recorder;
  recorder.playSE = [this](const std::string& name, float, float, float) { played_.push_back(name); };
  recorder.stopSE = [this](const std::string& name) { stopped_.push_back(name); };
  GameAudio::Bind(recorder);
}

void RunFixture::TearDown() {
  engine::Input::Reset();
  // The recorder's lambdas hold a pointer to this fixture, so they must be unbound before it is
  // destroyed.
  GameAudio::Bind(game::GameAudio::Managers());
  MainManager::SetRunStatusQuery(nullptr);
  EngineFixture::TearDown();
  UserData::ForgetCachedValues();
}

GameManager* RunFixture::MakeManager(bool buildsStage) {
  engine::Object* object = engine::Object::Create("GameManager");
  object->SetActive(false);
  manager_ = object->AddComponent<GameManager>();
  // Set while the object is inactive, so the controller already knows whether to build a stage
  // when it wakes.
  manager_->IsDevMode = !buildsStage;
  object->SetActive(true);
  return manager_;
}

Player* RunFixture::MakePlayer(glm::vec3 at, float scale) {
  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Run/Player");
  engine::Object* ball = engine::Instantiate(*prefab);
  player_ = ball->GetComponent<Player>();
  player_->parts.rig->SetPosition(at);
  ball->GetTransform().SetLocalScale(glm::vec3(scale));
  // Matches the scale just set, so the ball starts with no size change pending.
  player_->targetScale = glm::vec3(scale);
  return player_;
}

engine::Object* RunFixture::Place(const std::string& piece, glm::vec3 at) {
  const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/Pieces/" + piece);
  engine::Object* placed = engine::Instantiate(*prefab);
  placed->GetTransform().SetPosition(at);
  return placed;
}

void RunFixture::StartRun() {
  manager_->GameStart();
  Advance(1.5);
}

void RunFixture::InputFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Comes after the frame, so the game sees the press or release flag before it is cleared.
    AdvanceFrames(1);
    engine::Input::NextFrame();
  }
}

bool RunFixture::AdvanceUntil(const std::function<bool()>& condition, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds / kFrameSeconds); ++frame) {
    if (condition()) return true;
    AdvanceFrames(1);
  }
  // One more check, so a condition met by the very last frame still counts.
  return condition();
}

int RunFixture::Played(const std::string& sound) const {
  return static_cast<int>(std::count(played_.begin(), played_.end(), sound));
}

}  // namespace game
