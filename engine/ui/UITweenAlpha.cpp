/*
 * Hands the alpha tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenAlpha.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenAlpha);

}  // namespace engine
