#pragma once
#include "app/SingletonComponentV2.h"
#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITweenScale.h"
#include "run/GameManager.h"
#include "run/RunScreens.h"

namespace game {

// The title screen over the game scene before each run: the upgrades, the settings panel, the
// bonus-stage offer and the play button. The run hides it when it starts.
class TitleManager : public SingletonComponentV2<TitleManager>, public TitleScreen {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;

  void HideTitle() override;
  void OpenSetting();
  void CloseSetting();
  // The bonus offer's video succeeded: the bonus run may start.
  void AcceptBonus();
  // The offer is still waiting for its video.
  bool BonusOfferOpen() const;

  engine::Ref<engine::Object> settingPanel;
  engine::Ref<engine::UITweenScale> mainFrameScale;
  engine::Ref<engine::Object> settingButton;
  engine::Ref<engine::Object> BonusUI;
  engine::Ref<engine::Object> Status;
  engine::Ref<engine::Object> SkinButton;
  engine::Ref<engine::Object> HintArrow;
  engine::Ref<engine::Object> CoinUI;
  engine::Ref<engine::Object> StartStep;

 private:
  void ShowBonusOffer();
  engine::Routine CloseSettingRoutine();
  static void SetRunState(GameManager::State state);
};

}  // namespace game
