/*
 * Runs the reward call on a press and writes its outcome into a label. OnClick does the base's
 * click work first, then ShowAdVideo, whose result returns through OnVideoSuccess.
 */
#include "ads/RoulletRewardVideoButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(RoulletRewardVideoButton);

void RoulletRewardVideoButton::Visit(engine::FieldVisitor& visitor) { visitor.Field("labelTestAd", labelTestAd); }

void RoulletRewardVideoButton::OnClick() {
  RewardButtonAssistant::OnClick();
  ShowAdVideo();
}

void RoulletRewardVideoButton::OnVideoSuccess(bool isSuccess) {
  if (engine::UILabel* label = labelTestAd.Get()) label->SetText(isSuccess ? "Test Ad Success" : "Test Ad Failed");
}

}  // namespace game
