/*
 * Drives the progress gauge from the ball's z position. FindGoal takes the goal's z from the
 * scene's StageConfig and empties the gauge; Update repeats that search until it succeeds, then
 * finds the ball and eases the fill toward its share of the way. Start subscribes to the run's
 * events, which show and hide the gauge through ShowGauge.
 */
#include "meta/ExpRankManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/SceneObjects.h"
#include "meta/ScreenActions.h"
#include "profile/UserData.h"
#include "run/GameManager.h"
#include "run/Player.h"

namespace game {

REGISTER_COMPONENT(ExpRankManager);

namespace {

// Holding t to 0..1 makes a long frame land on the target instead of overshooting it.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void ExpRankManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("ChildGroup", ChildGroup);
  visitor.Field("StageGroup", StageGroup);
  visitor.Field("BonusGroup", BonusGroup);
  visitor.Field("StageText", StageText);
  visitor.Field("expGauge", expGauge);
  visitor.Field("player", player);
  visitor.Field("expTarget", expTarget);
  visitor.Field("increaseExp", increaseExp);
}

void ExpRankManager::Start() {
  FindGoal();
  if (GameManager* run = GameManager::Instance()) {
    // The handlers test this Ref first, so an event raised after the component is gone does
    // nothing.
    engine::Ref<ExpRankManager> self(this);
    run->OnGameStart.Add([self] {
      if (self) self->GameStart();
    });
    // The result screen opens over the course; the run's gauge has nothing left to tell there.
    run->OnGameEnd.Add([self](bool) {
      if (self) self->ShowGauge(false);
    });
  }
}

void ExpRankManager::FindGoal() {
  stageConfig = engine::FindObjectOfType<StageConfig>();
  if (!stageConfig) return;
  expTarget = stageConfig->GoalZ;
  increaseExp = 0.0f;
  if (expGauge) expGauge->SetFillAmount(0.0f);
}

void ExpRankManager::Update() {
  if (!stageConfig) {
    if (engine::Time::FrameCount() % 3 == 0) FindGoal();
    return;
  }
  const GameManager* run = GameManager::Instance();
  if (run == nullptr || run->state == GameManager::State::Ending) return;
  if (!player) {
    // The ball lives in the scene, outside the screens' prefab.
    if (const Player* ball = engine::FindObjectOfType<Player>()) player = &ball->GetObject();
  }
  // expTarget is the divisor below, so a goal at zero stops here.
  if (!player || !expGauge || expTarget == 0.0f) return;
  const float z = player->GetTransform().Position().z;
  // Past the goal line the gauge is full, and it would only cover the multiplier plates ahead.
  if (z >= expTarget) return ShowGauge(false);
  const float step = kSmoothing * engine::Time::DeltaTime();
  increaseExp = Lerp(increaseExp, z, step);
  // The motion is smoothed twice: increaseExp trails the ball and the fill trails increaseExp.
  // With a goal at 200 and increaseExp at 50 the fill heads for 0.25.
  expGauge->SetFillAmount(Lerp(expGauge->FillAmount(), increaseExp / expTarget, step));
}

void ExpRankManager::GameStart() {
  const GameManager* run = GameManager::Instance();
  const bool bonus = run != nullptr && run->IsBonusStage();
  if (!bonus && StageText) StageText->SetText(std::to_string(UserData::Stage()));
  ScreenActions::Show(StageGroup, !bonus);
  ScreenActions::Show(BonusGroup, bonus);
  ShowGauge(true);
}

void ExpRankManager::ShowGauge(bool shown) {
  if (ChildGroup) ChildGroup->GetObject().SetActive(shown);
}

}  // namespace game
