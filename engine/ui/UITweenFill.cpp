/*
 * Hands the fill tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenFill.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenFill);

}  // namespace engine
