#pragma once
#include <string>
#include <vector>

#include "app/SingletonComponentV2.h"
#include "engine/core/Routine.h"
#include "engine/render/Light.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "meta/CoinRewardManager.h"

namespace game {

// The screen after every run: the clear banner and the coin reward (single, or tripled for a
// video), or the failure screen with its retry; it ends in a reload of "Game". The special-skin
// screen and the chest room open from here when they are set and due.
class NewResultManager : public SingletonComponentV2<NewResultManager> {
 public:
  static constexpr float kLightIntensity = 0.25f;
  static inline const glm::vec3 kRewardStart{0.0f, -280.0f, 0.0f};
  static constexpr float kRewardRadius = 100.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  // Each opens its screen and answers true, or answers false when the scene has none.
  bool ShowSpecialSkin();
  bool ShowChestRoom();
  // Where the special-skin screen and the chest room come back to.
  void CallOtherResultUI();
  void CallFullResult();
  void ChestRoomCallFullResult();

  // Pays the reward once; a second collection (a double tap, the video after the plain button)
  // is refused.
  void GetCoin(int value);
  void GetCoinX3();
  void Retry();
  int CoinGet() const { return coinGet; }
  bool RewardTaken() const { return rewardTaken_; }

  // x of the coin icons and the score label for the amounts they stand beside.
  static float TotalCoinIconX(int coins);
  static float CoinX1IconX(int coins);
  static float CoinX3IconX(int coins);
  static float ScoreLabelX(int score);

  engine::Ref<engine::Object> CompleteFrame, CompleteFrameChild, CompleteText;
  engine::Ref<engine::Object> failedText, clearText;
  engine::Ref<CoinRewardManager> coinRewardManager;
  engine::Ref<engine::UILabel> totalCoin, coinNormal, coinX3;
  engine::Ref<engine::UILabel> scoreLabel, xtimeLabel;
  engine::Ref<engine::Object> ScoreGroup;
  engine::Ref<engine::Object> ButtonGetCoin, ButtonGetCoinx3;
  engine::Ref<engine::Object> totalCoinIcon, coinX1Icon, coinX3Icon;
  engine::Ref<engine::Object> NormalFailed, NormalButtonTapToRetry, BonusFailed;
  engine::Ref<engine::Object> SpecialSkin, SpecialBar, ChestRoom;
  int coinGet = 50;
  engine::Ref<engine::Object> ResultGroup;
  engine::Ref<engine::Object> GemUI;
  engine::Ref<engine::Object> InGameStatusUI, InGameScoreUI;
  std::vector<engine::Ref<engine::Object>> HideList;
  engine::Ref<engine::Light> mainLight;

 private:
  struct RunOutcome {
    bool isClear = false;
    bool isBonusStage = false;
    int coin = 0;
    int score = 0;
    float xTime = 1.0f;
    bool wasGetKey = false;
  };

  void SetUpCleared();
  void StartClearedResult();
  void SetUpFailed();
  void HideForOverlay();
  void ApplyNoBarLayout();
  void ShowRewardTexts();
  int TripleReward() const;
  void RewardButtonsStep();
  engine::Routine FullResult();
  engine::Routine BannerWithBar();
  engine::Routine ShortResult();
  engine::Routine ShowRetryLater();
  engine::Routine ReloadAfter(float seconds);
  void ShowBanner();

  RunOutcome outcome_;
  bool rewardTaken_ = false;
};

}  // namespace game
