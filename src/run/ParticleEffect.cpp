/*
 * Plays the particle systems under its object on request, or on Awake when the stored flag asks
 * for it.
 */
#include "run/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Play() {
  // Counts the request itself, even if no system is found below.
  ++playCount_;
  GetObject().GetComponentsInChildren(systems_);
  for (engine::ParticleSystem* system : systems_) system->Play();
}

void ParticleEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("playOnAwake", playOnAwake); }

void ParticleEffect::Awake() {
  if (playOnAwake) Play();
}

}  // namespace game
