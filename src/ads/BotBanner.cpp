/*
 * Registers the component; its behaviour is BannerFrame's with a shift of 50.
 */
#include "ads/BotBanner.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(BotBanner);

}  // namespace game
