/*
 * Creates a persistent object whose Init sets the time scale, frame rate and touch mode, unlocks
 * the starting skin and builds the manager children. Other code feeds it through two
 * function-local stores, a query for the current run and an ordered list of child builders.
 * Builders must be added before Init, which walks the list once; the query is asked only when the
 * application quits.
 */
#include "app/MainManager.h"

#include <map>

#include "app/SceneNavigator.h"
#include "app/SceneObjectExtension.h"
#include "engine/core/RuntimeInitialize.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kStartingSkin = 0;

MainManager::RunStatusQuery& RunStatusSource() {
  static MainManager::RunStatusQuery query;
  return query;
}

// Sorted by order, with equal orders kept in the sequence they were added. As a function-local
// static it is constructed on first use, so static initialisers in other files can already add to
// it.
std::multimap<int, MainManager::ChildBuilder>& ChildBuilders() {
  static std::multimap<int, MainManager::ChildBuilder> builders;
  return builders;
}

}  // namespace

REGISTER_COMPONENT(MainManager);

void MainManager::RegisterCreateSelf() {
  // The static is initialised on the first call only, which keeps repeated calls from adding
  // CreateSelf again.
  [[maybe_unused]] static const bool registered = engine::RuntimeInitialize::Add(&MainManager::CreateSelf);
}

void MainManager::CreateSelf() { engine::Object::Create("MainManager")->AddComponent<MainManager>(); }

void MainManager::SetRunStatusQuery(RunStatusQuery query) { RunStatusSource() = std::move(query); }

bool MainManager::AddChildBuilder(int order, ChildBuilder build) {
  ChildBuilders().emplace(order, build);
  return true;
}

void MainManager::Init() {
  SingletonComponentV2::Init();
  engine::DontDestroyOnLoad(&GetObject());
  engine::Time::SetTimeScale(1.0f);
  engine::Time::SetTargetFrameRate(kFramesPerSecond);
  engine::Screen::SetMultiTouchEnabled(false);
  UserData::SetSkinUnlocked(kStartingSkin, true);
  CreateManagerChildren();
}

// Each child's creation hook resolves its own singleton and runs its Init.
void MainManager::CreateManagerChildren() {
  engine::Object& self = GetObject();
  SceneObjectExtension::CreateChild(self, "SceneNavigator")->AddComponent<SceneNavigator>();
  for (const auto& [order, build] : ChildBuilders()) build(self);
}

void MainManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("PlayerModelIdx", PlayerModelIdx);
  visitor.Field("PlayerSpeedPatternIdx", PlayerSpeedPatternIdx);
  visitor.Field("DebugLevelIndex", DebugLevelIndex);
  visitor.Field("prestart", prestart);
}

void MainManager::OnApplicationPause(bool paused) {
  if (paused) UserData::Save();
}

void MainManager::OnApplicationQuit() {
  // Must come before the save, or the stored profile would still count the key.
  TakeBackAbandonedKey();
  UserData::Save();
}

// A key picked up in a run that is abandoned by quitting is not the player's to keep.
void MainManager::TakeBackAbandonedKey() {
  const RunStatusQuery& query = RunStatusSource();
  // Calling an empty std::function throws, so it is tested first and counts as no run.
  const std::optional<RunStatus> run = query ? query() : std::nullopt;
  if (run && run->playing && run->wasGetKey) UserData::SetKeyCount(ClampedInt::Subtract(UserData::KeyCount(), 1));
}

}  // namespace game
