/*
 * Drives a run from stage set-up to the result screen. Init chooses and instantiates a course
 * while the state is Waiting; GameStart moves to Playing, fills the effect pools and raises
 * OnGameStart; End moves to Ending, settles the profile, raises OnGameEnd and opens the result
 * screen after a delay. Between start and end, pickups change the counters and key flags held
 * here. Two queries installed on other managers let them ask about the run without holding a
 * reference to it. The pools are empty before GameStart, so effects requested earlier show
 * nothing.
 */
#include "run/GameManager.h"

#include <fmt/format.h>

#include <functional>
#include <optional>

#include "ads/AnalyticsReports.h"
#include "ads/CommonNativeManager.h"
#include "ads/CustomVibration.h"
#include "app/BackManager.h"
#include "app/ComponentExtension.h"
#include "app/MainManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineWaits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"
#include "run/RunScreens.h"
#include "audio/GameAudio.h"
#include "run/RunTween.h"
#include "run/StageChoice.h"

namespace game {

REGISTER_COMPONENT(GameManager);

namespace {

// The scenery asks before it builds whether this scene is the developer scene.
[[maybe_unused]] const bool devModeQueryInstalled = [] {
  // Installed during static initialisation, before a scene can be relied on, so the manager is
  // looked up at each call rather than captured. With no manager the answer is false.
  BackManager::SetDevModeQuery([] {
    const GameManager* manager = engine::FindObjectOfType<GameManager>();
    return manager != nullptr && manager->IsDevMode;
  });
  return true;
}();

// Null both for an empty reference and for an object without the component, so callers need one
// check.
template <typename Screen>
Screen* ScreenOn(const engine::Ref<engine::Object>& object) {
  return object ? object->GetComponent<Screen>() : nullptr;
}

// The stages whose set-up picks the special skin to aim for: stage 2, whose skin the first
// offer at stage 3 shows, and then every special-skin stage.
constexpr int kFirstTargetStage = 2;

bool PicksSkinTarget(int stage) { return stage == kFirstTargetStage || IsSpecialSkinStage(stage); }

// The picked-up key waits over the ball, then flies into its bar.
constexpr double kKeyShowSeconds = 0.9;
constexpr double kKeyFlightSeconds = 0.3;

// An empty result means there is no run at all, which differs from a run that is present but not
// Playing.
std::optional<RunStatus> CurrentRunStatus() {
  const GameManager* manager = engine::FindObjectOfType<GameManager>();
  if (manager == nullptr) return std::nullopt;
  return RunStatus{manager->state == GameManager::State::Playing, manager->KeyWasAdded()};
}

}  // namespace

// Tested from the widest count down, so the first match decides: 9 gives 10, 10 gives 0, 100 gives
// -25 and 1000 gives -50.
float GameManager::CounterOffsetX(int count) {
  if (count >= 1000) return -50.0f;
  if (count >= 100) return -25.0f;
  if (count >= 10) return 0.0f;
  return 10.0f;
}

void GameManager::Visit(engine::FieldVisitor& visitor) {
  visitor.Field("ScoreText", ScoreText);
  visitor.Field("ResultUI", ResultUI);
  visitor.Field("ProgressBar", ProgressBar);
  visitor.Field("IsDevMode", IsDevMode);
  visitor.Field("IsDeveModeTestCourse", IsDeveModeTestCourse);
  visitor.Field("titleManager", titleManager);
  visitor.Field("itemStatus", itemStatus);
  visitor.Field("KeyMenu", KeyMenu);
  visitor.Field("KeyIcon", KeyIcon);
}

void GameManager::Init() {
  SingletonComponentV2<GameManager>::Init();
  // Set ahead of the developer-scene return, so the run status can be asked for there too.
  MainManager::SetRunStatusQuery(CurrentRunStatus);
  if (IsDevMode) return;
  GameAudio::PlayBGM("NewBGM");
  FindNextSkinTarget();
  MainManager* main = MainManager::Instance();
  if (main != nullptr && main->DebugLevelIndex > 0) {
    const int number = main->DebugLevelIndex;
    // Uses the request up: -1 fails the test above, so the next Init chooses from the profile
    // again. This path leaves isBonusStage_ false whatever the number.
    main->DebugLevelIndex = -1;
    BuildStage(number);
    return;
  }
  if (UserData::Stage() == UserData::StageShowBonus()) {
    if (auto key = AnalyticsReports::BonusKey("BonusImpAfter")) Report(*key);
  }
  const StageChoice choice = StageChooser::Choose(StageChooser::FromProfile());
  // GameStart and End depend on this flag: a bonus stage keeps the key bar hidden and moves the
  // profile on even after a failure.
  isBonusStage_ = choice.isBonusStage;
  BuildStage(choice.number);
  engine::Log::Info("# STAGE NAME: stage_{}", choice.number);
}

void GameManager::BuildStage(int number) {
  auto prefab = engine::Resources::Load<engine::Object>(StagePath(number));
  // The second test keeps a missing stage 1 from being loaded twice. If the fallback is missing as
  // well, stage_ stays null and Stage() returns null.
  if (!prefab && number != kFallbackStage) {
    // A stored stage counter the tables never produce still gets a course to play.
    engine::Log::Warning("No course for stage {}; playing stage {}'s", number, kFallbackStage);
    prefab = engine::Resources::Load<engine::Object>(StagePath(kFallbackStage));
  }
  if (prefab) stage_ = engine::Instantiate(*prefab);
}

std::string GameManager::StagePath(int number) { return fmt::format("Prefabs/Stages/stage_{}", number); }

void GameManager::FindNextSkinTarget() {
  if (UserData::IsUnlockedAllSpecialSkin() == 1) return;
  const int stage = UserData::Stage();
  if (!PicksSkinTarget(stage)) return;
  const std::vector<int> candidates = UserData::LockedSkins(kSpecialSkins);
  if (candidates.empty()) return;
  int pick = 0;
  // A lone candidate is kept even when it is already the target, as there is no neighbour to move
  // to.
  if (candidates.size() > 1) {
    const int last = static_cast<int>(candidates.size()) - 1;
    pick = engine::Random::Range(0, last + 1);
    // A repeat of the stored target shifts to the next index, or back by one at the end. With
    // three candidates, a repeat at 0 becomes 1 and a repeat at 2 becomes 1. Having at least two
    // candidates keeps both moves in range.
    if (candidates[pick] == UserData::NextTargetSpecialSkinIdx()) pick = pick < last ? pick + 1 : pick - 1;
  }
  UserData::SetNextTargetSpecialSkinIdx(candidates[pick]);
}

void GameManager::GameStart() {
  // A second call while Playing would otherwise report the start again and append another set of
  // effects to the pools.
  if (state == State::Playing) return;
  state = State::Playing;
  AnalyticsReports::Design("Basic", "click", "start");
  AnalyticsReports::StageDesign("enter");
  AnalyticsReports::StageDesign("all");
  SetShown(ScoreText, true);
  if (auto* title = ScreenOn<TitleScreen>(titleManager)) title->HideTitle();
  if (!isBonusStage_) SetShown(KeyMenu, true);
  Report("GamePlayCount");
  if (UserData::PlayCount() == 0) Report("FirstPlayCount");
  // The pools are filled before the event is raised, so listeners can already play effects.
  InitEffect();
  OnGameStart.Raise();
}

void GameManager::InitEffect() {
  FillPool(GetFoodEffectList, "Prefabs/Effect/GetFoodEffect", 3);
  FillPool(HitBlock, "Prefabs/Effect/HitBlockEffect2", 3);
  FillPool(HitBlockRed, "Prefabs/Effect/HitBlockRed", 2);
  FillPool(HitBlockSilver, "Prefabs/Effect/HitBlockSilver", 2);
}

// Appends to the pool. A missing prefab leaves it unchanged, and PlayPooled does nothing on an
// empty pool.
void GameManager::FillPool(std::vector<engine::Ref<EffectParticle>>& pool, std::string_view path, int count) {
  const auto prefab = engine::Resources::Load<engine::Object>(path);
  if (!prefab) return;
  for (int i = 0; i < count; ++i) {
    pool.emplace_back(engine::Instantiate(*prefab)->GetComponent<EffectParticle>());
  }
}

// Takes the effects in turn, so a pool of 3 serves slots 0, 1, 2 and then 0 again, moving the
// first object to the new place. Between calls index may equal the pool size; it wraps on the next
// call. An empty slot still uses up its turn.
void GameManager::PlayPooled(std::vector<engine::Ref<EffectParticle>>& pool, int& index, glm::vec3 pos) {
  if (pool.empty()) return;
  if (index >= static_cast<int>(pool.size())) index = 0;
  if (EffectParticle* effect = pool[index].Get()) {
    effect->GetTransform().SetPosition(pos);
    effect->Play();
  }
  ++index;
}

void GameManager::ShowFoodEffect(glm::vec3 pos) {
  PlayPooled(GetFoodEffectList, FoodEffectIdx, pos);
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
}

void GameManager::ShowHitBlockEffect(glm::vec3 pos) { PlayPooled(HitBlock, HitBlockIdx, pos); }
void GameManager::ShowHitBlockRedEffect(glm::vec3 pos) { PlayPooled(HitBlockRed, HitBlockRedIdx, pos); }
void GameManager::ShowHitBlockSilverEffect(glm::vec3 pos) { PlayPooled(HitBlockSilver, HitBlockSilverIdx, pos); }

void GameManager::AddScoreFood() {
  GameAudio::PlaySE("eat_01");
  // Tested before the increment, so counting from zero the second sound joins the 1st, 7th and
  // 13th food.
  if (score_ % 6 == 0) {
    GameAudio::StopSE("eat_02");
    GameAudio::PlaySE("eat_02");
  }
  ++score_;
  MoveScoreLabel(score_);
}

void GameManager::AddGem() {
  ++coin_;
  // Stored whether or not a label is found, so ScoreTextValue works without one.
  scoreTextValue_ = std::to_string(coin_);
  if (auto* label = ScreenOn<CounterLabel>(ScoreText)) label->SetText(scoreTextValue_);
  MoveScoreLabel(coin_);
}

// Changes only the local x, keeping the label's y and z. The offset is stored before the null
// check, so ScoreTextX is valid without a label.
void GameManager::MoveScoreLabel(int count) {
  scoreTextX_ = CounterOffsetX(count);
  if (!ScoreText) return;
  engine::Transform& transform = ScoreText->GetTransform();
  glm::vec3 position = transform.LocalPosition();
  position.x = scoreTextX_;
  transform.SetLocalPosition(position);
}

void GameManager::AddKey() {
  // With three keys or more the pickup starts no flight and leaves WasGetKey as it was.
  if (UserData::KeyCount() > 2) return;
  wasGetKey_ = true;
  StartRoutine(KeyFlight());
}

// The profile is written only after both waits, 0.9 s and then 0.3 s, so WasGetKey turns true well
// before KeyWasAdded.
engine::Routine GameManager::KeyFlight() {
  SetShown(KeyIcon, true);
  co_await engine::WaitForSeconds(kKeyShowSeconds);
  if (KeyIcon && KeyMenu) {
    // The key joins the bar's hierarchy before its tweens begin. Without a KeyBar component the
    // flight aims at zero.
    KeyIcon->GetTransform().SetParent(&KeyMenu->GetTransform());
    const KeyBar* bar = ScreenOn<KeyBar>(KeyMenu);
    const float flight = static_cast<float>(kKeyFlightSeconds);
    RunTween::Begin(*KeyIcon, TweenKind::Position, bar != nullptr ? bar->EmptyPos() : glm::vec3(0.0f), flight);
    RunTween::Begin(*KeyIcon, TweenKind::Scale, glm::vec3(0.0f), flight);
  }
  co_await engine::WaitForSeconds(kKeyFlightSeconds);
  // Read after the flight, so changes to the count during the waits are not mistaken for this key.
  const int keysBefore = UserData::KeyCount();
  if (auto* bar = ScreenOn<KeyBar>(KeyMenu)) {
    bar->UpdateKey(1, true);
  } else {
    // Without its bar the key still belongs to the player.
    UserData::SetKeyCount(ClampedInt::Add(keysBefore, 1));
  }
  // Decided by the stored count, not by the attempt: 1 becoming 2 sets the flag, an unchanged
  // count does not. The bar must therefore have stored the key by the time UpdateKey returns.
  keyAdded_ = UserData::KeyCount() > keysBefore;
}

void GameManager::CountDownStatus(float duration, int type) {
  SetShown(itemStatus, true);
  if (auto* gauge = ScreenOn<ItemGauge>(itemStatus)) gauge->CountDown(duration, type);
}

void GameManager::StopCountDownStatus() {
  if (auto* gauge = ScreenOn<ItemGauge>(itemStatus)) gauge->ForceStop();
}

void GameManager::End(bool isClear, float delayTime) {
  // The first end wins; a later call, even with the other outcome, cannot advance the profile
  // twice.
  if (state == State::Ending) return;
  state = State::Ending;
  isClear_ = isClear;
  CustomVibration::Do(EVibrationType::VibrateSuperLight_Peek, false);
  if (isClear) {
    if (isBonusStage_) {
      if (auto key = AnalyticsReports::BonusKey("BonusClearAfter")) Report(*key);
    } else {
      // Built before AdvanceStage below, so the key names the stage just cleared.
      Report(AnalyticsReports::StageClearKey(UserData::Stage()));
    }
    UserData::AdvanceStage(isBonusStage_);
    SetShown(ScoreText, false);
    SetShown(ProgressBar, false);
    SetShown(KeyMenu, false);
  } else if (isBonusStage_) {
    // A failed bonus stage is passed all the same, while a failed normal stage leaves the profile
    // where it was.
    UserData::AdvanceStage(true);
  }
  StartRoutine(ComponentExtension::DelayMethod(*this, delayTime, [this] {
    engine::Log::Error("原游戏插屏");
    CallBackInterstitial();
  }));
  // Listeners do not wait for delayTime, and they find isClear_ set and the profile already
  // advanced where it should be.
  OnGameEnd.Raise(isClear);
}

void GameManager::CallBackInterstitial() {
  // After a failure the progress bar and counter become children of the result screen, so they
  // show and hide with it. On a clear End has already hidden them.
  if (!isClear_ && ResultUI) {
    if (ProgressBar) ProgressBar->GetTransform().SetParent(&ResultUI->GetTransform());
    if (ScoreText) ScoreText->GetTransform().SetParent(&ResultUI->GetTransform());
  }
  SetShown(ResultUI, true);
}

void GameManager::Report(const std::string& key) {
  // Without the native manager the report is dropped silently.
  if (CommonNativeManager* native = CommonNativeManager::Instance()) native->ReportAnalytic(key);
}

void GameManager::SetShown(const engine::Ref<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game
