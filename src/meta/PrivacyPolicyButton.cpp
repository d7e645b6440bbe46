/*
 * Registers the button and gives it an empty tap handler that also skips the base class's.
 */
#include "meta/PrivacyPolicyButton.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(PrivacyPolicyButton);

void PrivacyPolicyButton::OnClick() {}

}  // namespace game
