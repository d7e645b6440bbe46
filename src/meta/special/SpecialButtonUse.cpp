/*
 * Leads a tap through the reward video to the skin: OnClick requests it, Rewardcallback shows it,
 * and OnVideoSuccess calls UseSkin on the linked manager if it succeeded.
 */
#include "meta/special/SpecialButtonUse.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/special/SpecialSkinManager.h"

namespace game {

REGISTER_COMPONENT(SpecialButtonUse);

void SpecialButtonUse::Visit(engine::FieldVisitor& visitor) { visitor.Field("specialSkin", specialSkin); }

// No click event: the tap only asks for the video.
void SpecialButtonUse::OnClick() {
  // The callback holds this, so the button must still exist when it runs.
  RequestRewardVideo("SkinUnlock", [this] { Rewardcallback(); });
}

void SpecialButtonUse::Rewardcallback() { ShowAdVideo(); }

void SpecialButtonUse::OnVideoSuccess(bool isSuccess) {
  if (isSuccess && specialSkin) specialSkin->UseSkin();
}

}  // namespace game
