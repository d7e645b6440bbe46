/*
 * Registers WallScale as a component; its behaviour all comes from GimickTrigger.
 */
#include "run/WallScale.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(WallScale);

}  // namespace game
