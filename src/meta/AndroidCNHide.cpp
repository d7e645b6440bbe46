/*
 * Registers a component that adds no behaviour of its own.
 */
#include "meta/AndroidCNHide.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(AndroidCNHide);

}  // namespace game
