/*
 * Registers the dust effect and reads its stored particle list into the inherited ParticleList.
 */
#include "run/FxDustEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(FxDustEffect);

void FxDustEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("pList", ParticleList); }

}  // namespace game
