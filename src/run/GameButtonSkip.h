#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class NewResultManager;

// Skips the stage for a rewarded video: the profile advances as on a clear, but no coins are
// paid and no clear is reported. A run whose end already moved the profile on (a clear, any
// bonus stage) cannot be skipped as well, so the button leaves with a clear.
class GameButtonSkip : public RewardButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;
  void VideoAdCallBack();

  engine::Ref<NewResultManager> resultManager;
};

}  // namespace game
