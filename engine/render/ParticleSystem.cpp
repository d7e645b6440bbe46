/*
 * Connects a particle emitter to an object's life cycle. Start may call Play, Update steps the
 * emitter by the frame time, and Gather offers it for drawing while it has particles. The
 * component keeps its own settings, which Visit exposes as fields, separate from the copy the
 * emitter runs on.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/scene/LiveComponents.h"

namespace engine {

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Play() {
  // The emitter takes its settings here, so changes made through Settings() during an effect wait
  // for the next Play.
  emitter_.Settings() = settings_;
  emitter_.Play(GetTransform().Position());
}

void ParticleSystem::Stop() { emitter_.Stop(); }
void ParticleSystem::Clear() { emitter_.Clear(); }

void ParticleSystem::Gather(std::vector<ParticleDraw>& particles) const {
  // The draw points at this component's emitter, so the component must outlive the gathered list.
  if (!emitter_.Particles().empty()) particles.push_back({&emitter_, GetObject().Layer()});
}

void ParticleSystem::Visit(FieldVisitor& visitor) {
  visitor.Field("playOnAwake", playOnAwake_);
  visitor.Field("burstCount", settings_.burstCount);
  visitor.Field("emissionRate", settings_.emissionRate);
  visitor.Field("duration", settings_.duration);
  visitor.Field("loop", settings_.loop);
  visitor.Field("lifetime", settings_.lifetime);
  visitor.Field("startSpeed", settings_.startSpeed);
  visitor.Field("spreadDegrees", settings_.spreadDegrees);
  visitor.Field("gravity", settings_.gravity);
  visitor.Field("startColor", settings_.startColor);
  visitor.Field("endColor", settings_.endColor);
  visitor.Field("startSize", settings_.startSize);
  visitor.Field("endSize", settings_.endSize);
}

void ParticleSystem::Start() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Update() {
  if (!emitter_.IsAlive()) return;
  // Emission over time leaves from wherever the object is now; live particles stay put.
  emitter_.SetOrigin(GetTransform().Position());
  // Runs after SetOrigin because Step emits the new particles at that origin.
  emitter_.Step(Time::DeltaTime());
}

void ParticleSystem::OnEnable() { LiveComponents<ParticleSystem>::Add(*this); }
void ParticleSystem::OnDisable() { LiveComponents<ParticleSystem>::Remove(*this); }

}  // namespace engine
