#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class NewResultManager;

// Skips the stage for a rewarded video: the profile advances as on a clear, but no coins are
// paid and no clear is reported. The button leaves when the run ends, so the result screen opens
// without it; a video still playing then pays no skip for a run whose end already moved the
// profile on (a clear, any bonus stage).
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
