#pragma once
#include "ads/RewardButtonAssistant.h"
#include "engine/scene/Ref.h"

namespace game {

class SpecialSkinManager;

// Takes the offered special skin for a "SkinUnlock" video; a failed video leaves the offer open.
class SpecialButtonUse : public RewardButtonAssistant {
 public:
  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;
  void OnVideoSuccess(bool isSuccess) override;
  void Rewardcallback();

  engine::Ref<SpecialSkinManager> specialSkin;
};

}  // namespace game
