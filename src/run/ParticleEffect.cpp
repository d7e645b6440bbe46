#include "run/ParticleEffect.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(ParticleEffect);

void ParticleEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("playOnAwake", playOnAwake); }

void ParticleEffect::Awake() {
  if (playOnAwake) Play();
}

}  // namespace game
