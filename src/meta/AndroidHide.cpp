/*
 * Registers the component, whose OnEnable deactivates the whole object, not just itself.
 */
#include "meta/AndroidHide.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(AndroidHide);

void AndroidHide::OnEnable() { GetObject().SetActive(false); }

}  // namespace game
