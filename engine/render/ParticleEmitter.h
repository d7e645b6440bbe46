#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct ParticleSettings {
  int burstCount = 20;        // particles emitted at once by Play
  float emissionRate = 0.0f;  // further particles per second while playing
  float duration = 1.0f;      // how long emission lasts; looping restarts it
  bool loop = false;
  float lifetime = 1.0f;
  float startSpeed = 3.0f;
  float spreadDegrees = 180.0f;  // half-angle of the cone around +y the particles leave in
  glm::vec3 gravity{0.0f, -9.81f, 0.0f};
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  float startSize = 0.3f;
  float endSize = 0.0f;
};

struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  float age;
  float lifetime;
};

// A CPU-simulated particle effect in world space; backends draw it as camera-facing quads. Its
// randomness has a seed of its own, so effects replay exactly.
class ParticleEmitter {
 public:
  explicit ParticleEmitter(ParticleSettings settings = {}, std::uint32_t seed = 1);

  ParticleSettings& Settings() { return settings_; }
  // Restarts from nothing: clears live particles, emits the burst at `origin`.
  void Play(const glm::vec3& origin);
  // Stops emitting; live particles finish their lives.
  void Stop();
  void Clear();
  void SetOrigin(const glm::vec3& origin) { origin_ = origin; }
  void Step(float deltaTime);

  bool IsEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

 private:
  void Emit(int count);
  glm::vec3 RandomDirection();

  ParticleSettings settings_;
  std::mt19937 random_;
  std::vector<Particle> particles_;
  glm::vec3 origin_{0.0f};
  float elapsed_ = 0.0f;
  float owed_ = 0.0f;  // fractional particles carried between steps
  bool emitting_ = false;
};

}  // namespace engine
