/*
 * Hands the scale tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenScale.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenScale);

}  // namespace engine
