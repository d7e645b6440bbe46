/*
 * Hands the position tween to the component registry's macro at namespace scope.
 */
#include "engine/ui/UITweenPosition.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT(UITweenPosition);

}  // namespace engine
