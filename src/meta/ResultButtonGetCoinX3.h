#pragma once
#include "ads/RewardButtonAssistant.h"

namespace game {

// Triples the run's coin reward for a rewarded video.
class ResultButtonGetCoinX3 : public RewardButtonAssistant {
 public:
  void OnClick() override;
};

}  // namespace game
