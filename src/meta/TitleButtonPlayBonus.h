#pragma once
#include "ads/RewardButtonAssistant.h"

namespace game {

// The bonus-stage offer: after its video the bonus run may start.
class TitleButtonPlayBonus : public RewardButtonAssistant {
 public:
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;
};

}  // namespace game
