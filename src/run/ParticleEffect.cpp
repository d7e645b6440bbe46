#include "run/ParticleEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Play() {
  ++playCount_;
  for (auto* system : GetObject().GetComponentsInChildren<engine::ParticleSystem>()) system->Play();
}

void ParticleEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("playOnAwake", playOnAwake); }

void ParticleEffect::Awake() {
  if (playOnAwake) Play();
}

}  // namespace game
