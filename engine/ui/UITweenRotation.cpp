/*
 * Hands the rotation tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenRotation.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenRotation);

}  // namespace engine
