#include "run/ParticleEffect.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

REGISTER_COMPONENT(ParticleEffect);

}  // namespace game
