/*
 * Replays a burst from its start by switching its object off and on, then playing its particle
 * system if it has one.
 */
#include "meta/special/OpenEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"

namespace game {

REGISTER_COMPONENT(OpenEffect);

void OpenEffect::Visit(engine::FieldVisitor& visitor) { visitor.Field("MainParticle", MainParticle); }

void OpenEffect::PlayParticleOnly() {
  engine::Object* burst = MainParticle.Get();
  if (burst == nullptr) return;
  // Off first: a burst still active from the last time would otherwise see no change.
  burst->SetActive(false);
  burst->SetActive(true);
  if (auto* particles = burst->GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace game
