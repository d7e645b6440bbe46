#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/SingletonComponentV2.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "run/EffectParticle.h"

namespace game {

// The controller of one run: builds the stage, holds the run state, counts food and gems, takes
// the goal multiplier, flies a picked-up key into the key bar, keeps the hit and eat effect pools
// and ends the run, advancing the profile on a clear.
class GameManager : public SingletonComponentV2<GameManager> {
 public:
  enum class State : int { Waiting = 0, Playing = 1, Ending = 2, OtherUI = 3 };
  static constexpr int kFallbackStage = 1;

  State state = State::Waiting;
  engine::Event<bool> OnGameEnd;
  engine::Event<> OnGameStart;

  // Scene references. The screens are found through the interfaces in run/RunScreens.h on the
  // objects named here; a missing one is skipped.
  engine::Ref<engine::Object> ScoreText;
  engine::Ref<engine::Object> ResultUI;
  engine::Ref<engine::Object> ProgressBar;
  bool IsDevMode = false;
  bool IsDeveModeTestCourse = false;
  engine::Ref<engine::Object> titleManager;
  engine::Ref<engine::Object> itemStatus;
  engine::Ref<engine::Object> KeyMenu;
  engine::Ref<engine::Object> KeyIcon;

  std::vector<engine::Ref<EffectParticle>> GetFoodEffectList, HitBlock, HitBlockRed, HitBlockSilver;
  int FoodEffectIdx = 0, HitBlockIdx = 0, HitBlockRedIdx = 0, HitBlockSilverIdx = 0;

  int _score() const { return score_; }
  void Set_score(int value) { score_ = value; }
  int _coin() const { return coin_; }
  void Set_coin(int value) { coin_ = value; }
  float xTime() const { return xTime_; }
  void SetxTime(float value) { xTime_ = value; }
  bool IsClear() const { return isClear_; }
  bool IsBonusStage() const { return isBonusStage_; }
  bool WasGetKey() const { return wasGetKey_; }
  // The picked-up key has reached the profile (its flight to the key bar takes 1.2 s).
  bool KeyWasAdded() const { return keyAdded_; }
  // The in-run counter as last written: its text and its local x.
  const std::string& ScoreTextValue() const { return scoreTextValue_; }
  float ScoreTextX() const { return scoreTextX_; }
  // The stage object this run built, or null.
  engine::Object* Stage() const { return stage_.Get(); }

  // The counter label's x for a count: wider numbers shift left.
  static float CounterOffsetX(int count);

  void Init() override;
  void Visit(engine::FieldVisitor& visitor) override;

  void GameStart();
  void End(bool isClear, float delayTime);
  void AddScoreFood();
  void AddGem();
  void AddKey();
  void CountDownStatus(float duration, int type);
  void StopCountDownStatus();
  void ShowFoodEffect(glm::vec3 pos);
  void ShowHitBlockEffect(glm::vec3 pos);
  void ShowHitBlockRedEffect(glm::vec3 pos);
  void ShowHitBlockSilverEffect(glm::vec3 pos);
  void FindNextSkinTarget();

 private:
  // The course a stage number builds; with no such course, stage 1's (and one warning).
  void BuildStage(int number);
  static std::string StagePath(int number);
  void InitEffect();
  void CallBackInterstitial();
  void MoveScoreLabel(int count);
  engine::Routine KeyFlight();
  static void Report(const std::string& key);
  static void FillPool(std::vector<engine::Ref<EffectParticle>>& pool, std::string_view path, int count);
  static void PlayPooled(std::vector<engine::Ref<EffectParticle>>& pool, int& index, glm::vec3 pos);
  static void SetShown(const engine::Ref<engine::Object>& object, bool shown);

  int score_ = 0;
  int coin_ = 0;
  float xTime_ = 1.0f;
  bool isClear_ = false;
  bool isBonusStage_ = false;
  bool wasGetKey_ = false;
  bool keyAdded_ = false;
  std::string scoreTextValue_;
  float scoreTextX_ = 10.0f;
  engine::Ref<engine::Object> stage_;
};

}  // namespace game
