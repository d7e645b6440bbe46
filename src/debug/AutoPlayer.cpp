#include "debug/AutoPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "ads/TBRewardAd.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIWidget.h"
#include "debug/ScreenWalker.h"
#include "meta/TitleButtonNoThanks.h"
#include "meta/TitleButtonPlayBonus.h"
#include "meta/TitleManager.h"
#include "run/GameManager.h"
#include "run/ItemObject.h"
#include "run/Player.h"
#include "run/StageConfig.h"

namespace game {
namespace {

constexpr double kSettleSeconds = 0.5;   // a player looks at the title before tapping
constexpr double kResultPlayInSeconds = 1.0;  // the result screen asks for its advert at 0.75 s
constexpr float kLookAhead = 4.0f;       // steer for the lane this far ahead
constexpr float kRailExitMargin = 1.5f;  // keep to a ridden rail until this close to its end
constexpr float kMaxStepPerFrame = 0.6f;
// Between rails at different places the ball has only the gap to change over.
constexpr float kRailChangeStepPerFrame = 2.5f;
constexpr float kCandidateStep = 0.25f;
constexpr float kObstacleSight = 35.0f;
constexpr float kPickupSight = 25.0f;
constexpr float kObstacleMargin = 0.6f;
constexpr float kHitCost = 50.0f;
constexpr float kUrgencyDistance = 8.0f;
constexpr float kEdgeMargin = 0.4f;
constexpr float kSlowestSpeed = 10.0f;  // before the ball is seen running
constexpr float kStampDepth = 3.0f;
constexpr float kHoleLength = 8.0f;     // a pit's length along the course, from its middle both ways
constexpr float kHoleMargin = 0.6f;

glm::vec2 ScreenAt(float fx, float fy) {
  return {fx * static_cast<float>(engine::Screen::Width()), fy * static_cast<float>(engine::Screen::Height())};
}

int NumberInName(const std::string& name) {
  const auto at = name.find("stage_");
  if (at == std::string::npos) return 0;
  int number = 0;
  const char* begin = name.data() + at + 6;
  std::from_chars(begin, name.data() + name.size(), number);
  return number;
}

// The nearest obstacle matters most: there is time to dodge the later ones after it.
float Urgency(float dz) { return kHitCost * std::exp(-std::max(dz, 0.0f) / kUrgencyDistance); }

// On a narrow floor the controller keeps the ball within this much of the floor's centre.
float NarrowFloorReach(float scale) { return 4.5f - 0.1f * scale; }

}  // namespace

void AutoPlayer::OnFrameStart() {
  // Like a player, the bot cannot act while an advert covers the game.
  if (finished_ || engine::Application::IsPaused() || !FindRun()) return;
  if (!tapped_) {
    TapToStart();
    return;
  }
  if (manager_->state == GameManager::State::Playing) {
    Steer();
  } else if (pointer_) {
    LiftFinger();  // a finger left down would swallow the result screen's first tap
  } else if (reported_) {
    GoOnFromResult();
  }
}

// One press at a time, each after a look at the screen, until a reload brings the next run.
void AutoPlayer::GoOnFromResult() {
  const double now = engine::Time::GameTime();
  if (waitingSince_ < 0.0) waitingSince_ = now;
  if (now - waitingSince_ < kSettleSeconds || TBRewardAd::Instance().IsWaitingForVideo()) return;
  PressButton(ScreenWalker::NextButton());
}

void AutoPlayer::LiftFinger() {
  if (!pointer_) return;
  engine::Input::PointerUp(*pointer_);
  pointer_.reset();
}

bool AutoPlayer::FindRun() {
  if (!manager_ || !player_) {
    ForgetRun();
    manager_ = engine::FindObjectOfType<GameManager>();
    player_ = engine::FindObjectOfType<Player>();
  }
  return manager_ && player_;
}

void AutoPlayer::ForgetRun() {
  view_ = CourseView();
  stamps_ = StampWatch();
  surveyed_ = false;
  startPressed_ = false;
  tapped_ = false;
  offerTaken_ = false;
  LiftFinger();
  waitingSince_ = -1.0;
  lastStep_ = 0.0f;
  itemSeconds_ = 0.0;
  ended_ = false;
  reported_ = false;
  resultSince_ = -1.0;
  result_ = AutoPlayResult();
}

void AutoPlayer::TapToStart() {
  if (pointer_) {
    engine::Input::PointerUp(*pointer_);
    pointer_.reset();
    if (startPressed_) {
      tapped_ = true;
      startedAt_ = engine::Time::GameTime();
    }
    return;
  }
  // A run the player (or a script) started is the bot's to steer from here.
  if (manager_->state == GameManager::State::Playing) {
    tapped_ = true;
    startedAt_ = engine::Time::GameTime();
    return;
  }
  if (!player_->IsCharacterLoaded) return;
  const double now = engine::Time::GameTime();
  if (waitingSince_ < 0.0) waitingSince_ = now;
  if (now - waitingSince_ < kSettleSeconds) return;
  if (manager_->state == GameManager::State::OtherUI) {
    AnswerBonusOffer();
    return;
  }
  if (manager_->state != GameManager::State::Waiting) return;
  pointer_ = ScreenAt(0.6f, 0.6f);
  startPressed_ = true;
  engine::Input::PointerDown(*pointer_);
}

// The offer covers the title until its video has paid; a failed video leaves "No thanks".
void AutoPlayer::AnswerBonusOffer() {
  const TitleManager* title = TitleManager::Instance();
  if (title == nullptr || !title->BonusOfferOpen() || !title->BonusUI || !title->BonusUI->ActiveInHierarchy()) return;
  if (TBRewardAd::Instance().IsWaitingForVideo()) return;
  if (!offerTaken_) {
    const auto* play = engine::FindObjectOfType<TitleButtonPlayBonus>();
    offerTaken_ = play != nullptr && PressButton(&play->GetObject());
    return;
  }
  if (const auto* noThanks = engine::FindObjectOfType<TitleButtonNoThanks>()) PressButton(&noThanks->GetObject());
}

bool AutoPlayer::PressButton(const engine::Object* button) {
  const auto* widget = button != nullptr ? button->GetComponent<engine::UIWidget>() : nullptr;
  if (widget == nullptr || !widget->Visible()) return false;
  const std::optional<engine::UIRect> rect = engine::UISystem::ScreenRectOf(*widget);
  if (!rect) return false;
  pointer_ = rect->Center();
  startPressed_ = false;
  waitingSince_ = -1.0;  // look again before the next tap
  engine::Input::PointerDown(*pointer_);
  return true;
}

void AutoPlayer::Steer() {
  if (!surveyed_ && manager_->Stage() != nullptr) {
    const StageConfig* config = manager_->Stage()->GetComponent<StageConfig>();
    view_.Survey({manager_->Stage(), config != nullptr ? config->Goal() : nullptr});
    stamps_.Watch(view_.Stamps());
    surveyed_ = true;
    lastZ_ = player_->GetTransform().Position().z;
  }
  stamps_.Observe(engine::Time::GameTime());
  const glm::vec3 ball = player_->GetTransform().Position();
  if (engine::Time::DeltaTime() > 0.0f) speed_ = (ball.z - lastZ_) / engine::Time::DeltaTime();
  lastZ_ = ball.z;
  if (player_->HaveManget() || player_->IsOniMode()) itemSeconds_ += engine::Time::DeltaTime();
  const float radius = 0.5f * player_->GetTransform().LocalScale().x;
  std::optional<CourseView::Lane> lane = view_.LaneAt(ball.z + kLookAhead);
  const std::optional<CourseView::Lane> under = view_.LaneAt(ball.z);
  if (under && under->isRail && under->z0 <= ball.z && ball.z < under->z1 - kRailExitMargin) lane = under;
  if (!lane) return;
  // The drag of the last frame reaches the ball only at the next physics step, after this point.
  const glm::vec3 expected{ball.x + lastStep_, ball.y, ball.z};
  const bool railChange = lane->isRail && !(under && under->isRail && under->x == lane->x);
  const float maxStep = railChange ? kRailChangeStepPerFrame : kMaxStepPerFrame;
  lastStep_ = std::clamp(ChooseX(*lane, expected, radius) - expected.x, -maxStep, maxStep);
  if (!DragBy(lastStep_ / (engine::Time::DeltaTime() * player_->tuning.turnSpeed))) lastStep_ = 0.0f;
}

float AutoPlayer::ChooseX(const CourseView::Lane& lane, glm::vec3 ball, float radius) {
  float half = 0.0f;
  if (!lane.isRail) {
    half = std::max(0.0f, lane.halfWidth - radius - kEdgeMargin);
    if (lane.halfWidth <= 6.0f) half = std::min(half, NarrowFloorReach(2.0f * radius) - 0.1f);
  }
  GatherObstacles(ball, radius);
  GatherStamps(ball, radius);
  GatherHoles(ball);
  GatherPickups(ball, radius);
  float bestX = lane.x;
  float bestCost = 1e9f;
  for (float x = lane.x - half; x <= lane.x + half + 1e-3f; x += kCandidateStep) {
    const float cost = 0.02f * std::fabs(x - ball.x) + Sum(obstaclesInSight_, x) + Sum(stampsInSight_, x) +
                       Sum(holesInSight_, x) - Sum(pickupsInSight_, x);
    if (cost < bestCost) {
      bestCost = cost;
      bestX = x;
    }
  }
  return bestX;
}

float AutoPlayer::Sum(const std::vector<InSight>& things, float x) {
  float total = 0.0f;
  for (const InSight& thing : things) {
    if (std::fabs(x - thing.x) < thing.reach) total += thing.weight;
  }
  return total;
}

void AutoPlayer::GatherObstacles(glm::vec3 ball, float radius) {
  obstaclesInSight_.clear();
  for (const CourseView::Thing& obstacle : view_.Obstacles()) {
    if (!obstacle.object || !obstacle.object->ActiveInHierarchy()) continue;
    const glm::vec3 at = obstacle.object->GetTransform().Position();
    const float dz = at.z - ball.z;
    if (dz < -(radius + obstacle.halfWidth) || dz > kObstacleSight) continue;
    obstaclesInSight_.push_back({at.x, radius + obstacle.halfWidth + kObstacleMargin, Urgency(dz)});
  }
}

// A stamp is in the way when it may be down while the ball rolls under it.
void AutoPlayer::GatherStamps(glm::vec3 ball, float radius) {
  stampsInSight_.clear();
  const double now = engine::Time::GameTime();
  const float speed = std::max(speed_, kSlowestSpeed);
  for (std::size_t i = 0; i < stamps_.Stamps().size(); ++i) {
    const StampWatch::Stamp& stamp = stamps_.Stamps()[i];
    if (!stamp.object || !stamp.object->ActiveInHierarchy()) continue;
    const glm::vec3 at = stamp.object->GetTransform().Position();
    const float dz = at.z - ball.z;
    const float reach = radius + kStampDepth / 2.0f;
    if (dz < -reach || dz > kObstacleSight) continue;
    const double enter = now + std::max(0.0f, dz - reach) / speed;
    const double leave = now + (dz + reach) / speed;
    if (stamps_.MayHit(i, enter, leave, ball.y + radius)) {
      stampsInSight_.push_back({at.x, radius + stamp.halfWidth + kObstacleMargin, Urgency(dz)});
    }
  }
}

// Rolling beside a pit is safe; only the ball's centre over it drops the ball.
void AutoPlayer::GatherHoles(glm::vec3 ball) {
  holesInSight_.clear();
  for (const CourseView::Thing& hole : view_.Holes()) {
    if (!hole.object) continue;
    const glm::vec3 at = hole.object->GetTransform().Position();
    const float dz = at.z - ball.z;
    if (dz < -kHoleLength || dz > kObstacleSight) continue;
    holesInSight_.push_back({at.x, hole.halfWidth + kHoleMargin, Urgency(dz)});
  }
}

void AutoPlayer::GatherPickups(glm::vec3 ball, float radius) {
  pickupsInSight_.clear();
  for (const CourseView::Thing& pickup : view_.Pickups()) {
    if (!pickup.object || !pickup.object->ActiveInHierarchy()) continue;
    const glm::vec3 at = pickup.object->GetTransform().Position();
    const float dz = at.z - ball.z;
    if (dz < 0.0f || dz > kPickupSight) continue;
    pickupsInSight_.push_back({at.x, radius + 0.5f, pickup.value * (1.0f - dz / (kPickupSight + 5.0f))});
  }
}

// Drags the finger sideways; near the screen's edge it lifts and presses again in the middle,
// as a thumb would.
bool AutoPlayer::DragBy(float pixels) {
  if (!pointer_) {
    pointer_ = ScreenAt(0.5f, 0.5f);
    engine::Input::PointerDown(*pointer_);
    return false;
  }
  const glm::vec2 next{pointer_->x + pixels, pointer_->y};
  const float width = static_cast<float>(engine::Screen::Width());
  if (next.x < 0.05f * width || next.x > 0.95f * width) {
    engine::Input::PointerUp(*pointer_);
    pointer_.reset();
    return false;
  }
  engine::Input::PointerMove(next);
  pointer_ = next;
  return true;
}

void AutoPlayer::OnFrameEnd() {
  if (finished_ || reported_ || !manager_ || !tapped_) return;
  if (!ended_ && manager_->state == GameManager::State::Ending) NoteEnd();
  if (!ended_ || !manager_->ResultUI || !manager_->ResultUI->ActiveSelf()) return;
  // The screen plays in, with the advert it asks for, before the bot is done: game time stands
  // still under an advert, so the wait lasts the advert out.
  const double now = engine::Time::GameTimeExact();
  if (resultSince_ < 0.0) resultSince_ = now;
  if (engine::Application::IsPaused() || now - resultSince_ < kResultPlayInSeconds) return;
  reported_ = true;
  if (report_) report_(result_);
  if (++runsReported_ < runs_) return;
  finished_ = true;
  if (quitAtResult_) engine::Application::Quit();
}

void AutoPlayer::NoteEnd() {
  ended_ = true;
  // Kept now: the result screen's reload takes the run controller with it.
  NoteCounters(result_);
  result_.clear = manager_->IsClear();
  result_.cause = result_.clear ? "goal" : (player_ && player_->DieByBlock() ? "shrink" : "fall");
  result_.seconds = engine::Time::GameTime() - startedAt_;
}

void AutoPlayer::NoteCounters(AutoPlayResult& result) const {
  if (!manager_) return;
  result.stage = manager_->Stage() != nullptr ? NumberInName(manager_->Stage()->Name()) : 0;
  result.gems = manager_->_coin();
  result.food = manager_->_score();
  result.xTime = manager_->xTime();
  result.keys = 0;
  result.items = 0;
  for (const engine::Ref<ItemObject>& item : view_.Items()) {
    if (!item || !item->wasShoot) continue;
    ++(item->itemType == ItemType::Key ? result.keys : result.items);
  }
  result.itemSeconds = itemSeconds_;
}

AutoPlayResult AutoPlayer::Result() const {
  if (ended_) return result_;
  AutoPlayResult result = result_;
  NoteCounters(result);
  result.seconds = tapped_ ? engine::Time::GameTime() - startedAt_ : 0.0;
  return result;
}

}  // namespace game
