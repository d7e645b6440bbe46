/*
 * Deactivates the object it sits on when DeActive is called.
 */
#include "debug/HidePanel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(HidePanel);

void HidePanel::DeActive() { GetObject().SetActive(false); }

}  // namespace game
