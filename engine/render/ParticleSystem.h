#pragma once
#include <vector>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderFrame.h"
#include "engine/scene/Component.h"

namespace engine {

// A particle effect on an object: Play restarts it from nothing at the object's position, and
// particles then live in world space. Prefab fields: "playOnAwake", "burstCount",
// "emissionRate", "duration", "loop", "lifetime", "startSpeed", "spreadDegrees", "gravity",
// "startColor", "endColor", "startSize", "endSize" (colour and size run from start to end over
// each particle's life).
class ParticleSystem : public Component {
 public:
  ParticleSettings& Settings() { return settings_; }
  void Play();
  // Stops emitting; the live particles finish their lives.
  void Stop();
  void Clear();
  // True while emitting or while particles are still alive.
  bool IsPlaying() const { return emitter_.IsAlive(); }
  bool IsEmitting() const { return emitter_.IsEmitting(); }
  const ParticleEmitter& Emitter() const { return emitter_; }

  void Gather(std::vector<ParticleDraw>& particles) const;

  void Visit(FieldVisitor& visitor) override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ParticleSettings settings_;
  bool playOnAwake_ = true;
  ParticleEmitter emitter_;
};

}  // namespace engine
