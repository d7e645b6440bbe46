#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

namespace game {

// A developer's button that runs the reward call and shows how it answered.
class RoulletRewardVideoButton : public RewardButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;

  engine::Ref<engine::UILabel> labelTestAd;
};

}  // namespace game
