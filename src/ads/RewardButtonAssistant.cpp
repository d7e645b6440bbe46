/*
 * Keeps a reward button's state and colour in step with the video it asks for. OnEnable subscribes
 * to the static loaded event, ShowAdVideo to the completion event, and OnDisable removes both; a
 * token of 0 means not subscribed. RequestRewardVideo is a separate path: it goes through
 * TBRewardAd and touches neither the tokens nor the colour.
 */
#include "ads/RewardButtonAssistant.h"

#include "ads/AdManager.h"
#include "ads/TBRewardAd.h"
#include "app/Define.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/UIWidget.h"

namespace game {

REGISTER_COMPONENT(RewardButtonAssistant);

void RewardButtonAssistant::Start() { EnableMe(true); }

void RewardButtonAssistant::OnEnable() {
  // The token test keeps a repeated enable from adding a second listener.
  if (loadedToken_ == 0) loadedToken_ = AdManager::RewardVideoLoaded.Add([this] { OnVideoLoaded(); });
}

void RewardButtonAssistant::OnDisable() {
  StopListeningForCompletion();
  AdManager::RewardVideoLoaded.Remove(loadedToken_);
  loadedToken_ = 0;
}

void RewardButtonAssistant::OnVideoLoaded() { EnableMe(true); }

void RewardButtonAssistant::EnableMe(bool isEnable) {
  if (engine::UIButton* button = _button.Get()) button->SetIsEnabled(isEnable);
  const engine::Color color = Define::HexToColor(isEnable ? kEnabledColor : kDisabledColor);
  for (engine::UIWidget* widget : GetObject().GetComponentsInChildren<engine::UIWidget>(true)) widget->SetColor(color);
}

void RewardButtonAssistant::ShowAdVideo() {
  // A completion listener left from an earlier call is reused, so one completion does not reach
  // OnVideoSuccess twice.
  if (completeToken_ == 0) {
    completeToken_ = AdManager::RewardVideoComplete.Add([this](bool isSuccess) { OnVideoComplete(isSuccess); });
  }
  if (AdManager* manager = AdManager::Instance()) {
    manager->ShowRewardVideo();
  } else {
    StopListeningForCompletion();
  }
  EnableMe(false);
}

void RewardButtonAssistant::OnVideoComplete(bool isSuccess) {
  OnVideoSuccess(isSuccess);
  EnableMe(true);
  StopListeningForCompletion();
}

void RewardButtonAssistant::StopListeningForCompletion() {
  AdManager::RewardVideoComplete.Remove(completeToken_);
  completeToken_ = 0;
}

bool RewardButtonAssistant::RequestRewardVideo(const std::string& placement, std::function<void()> onSuccess,
                                               std::function<void()> onFailure) {
  // Holds a Ref instead of a bare this: the button may be destroyed while the video runs, and
  // onSuccess may use its members.
  auto paid = [self = engine::Ref<RewardButtonAssistant>(this), placement, onSuccess = std::move(onSuccess)] {
    if (self) return onSuccess();
    engine::Log::Warning("RewardButtonAssistant: the {} button was gone when its video ended; nothing is paid",
                         placement);
  };
  // Stays empty when there is no onFailure; TBRewardAd tests the action before calling it.
  TBRewardAd::Action failed;
  if (onFailure) {
    failed = [self = engine::Ref<RewardButtonAssistant>(this), onFailure = std::move(onFailure)] {
      if (self) onFailure();
    };
  }
  return TBRewardAd::Instance().ShowRV(placement, std::move(paid), std::move(failed));
}

}  // namespace game
