/*
 * Registers the tab button as a component, adding no behaviour.
 */
#include "meta/shop/SkinButtonTab.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(SkinButtonTab);

}  // namespace game
