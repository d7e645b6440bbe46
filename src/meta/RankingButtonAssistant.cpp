/*
 * Registers the component; all of its behaviour is inherited from ButtonAssistant.
 */
#include "meta/RankingButtonAssistant.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(RankingButtonAssistant);

}  // namespace game
