/*
 * Starts every particle system in a list together, skipping empty references so that a partly
 * filled list still plays.
 */
#include "run/EffectParticle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(EffectParticle);

void EffectParticle::Play() {
  for (const auto& particle : ParticleList) {
    if (particle) particle->Play();
  }
}

void EffectParticle::Visit(engine::FieldVisitor& visitor) { visitor.Field("ParticleList", ParticleList); }

}  // namespace game
