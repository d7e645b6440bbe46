/*
 * Registers TopBanner as a component; its behaviour comes from BannerFrame.
 */
#include "ads/TopBanner.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(TopBanner);

}  // namespace game
