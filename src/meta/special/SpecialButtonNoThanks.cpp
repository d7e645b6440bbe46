/*
 * Passes a tap on to the linked SpecialSkinManager as a refusal, after the usual ButtonAssistant
 * click handling.
 */
#include "meta/special/SpecialButtonNoThanks.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "meta/special/SpecialSkinManager.h"

namespace game {

REGISTER_COMPONENT(SpecialButtonNoThanks);

void SpecialButtonNoThanks::Visit(engine::FieldVisitor& visitor) { visitor.Field("specialSkin", specialSkin); }

void SpecialButtonNoThanks::OnClick() {
  ButtonAssistant::OnClick();
  if (specialSkin) specialSkin->NoThanks();
}

}  // namespace game
