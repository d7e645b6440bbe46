/*
 * Hands the colour tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenColor.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenColor);

}  // namespace engine
