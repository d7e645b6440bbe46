/*
 * Simulates particles on the CPU from a seeded generator. Play resets the state and emits a burst;
 * each Step then ages and moves the live particles, removes the expired ones, and emits new ones
 * while the emitter is on. New particles come last, so they begin at the origin with age zero.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {

ParticleEmitter::ParticleEmitter(ParticleSettings settings, std::uint32_t seed)
    : settings_(settings), random_(seed) {}

void ParticleEmitter::Play(const glm::vec3& origin) {
  // Clear also switches emission off, so it must run before emitting_ is set. The generator is not
  // reseeded: a second Play continues the random sequence.
  Clear();
  origin_ = origin;
  emitting_ = true;
  Emit(settings_.burstCount);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Clear() {
  particles_.clear();
  elapsed_ = 0.0f;
  owed_ = 0.0f;
  emitting_ = false;
}

void ParticleEmitter::Step(float deltaTime) {
  for (Particle& particle : particles_) {
    particle.age += deltaTime;
    particle.velocity += settings_.gravity * deltaTime;
    particle.position += particle.velocity * deltaTime;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;
  elapsed_ += deltaTime;
  // Whole particles are emitted and the fraction is carried over: at 10 per second and steps of
  // 0.25, the first step owes 2.5 and emits 2, and the next owes 3 and emits 3.
  owed_ += settings_.emissionRate * deltaTime;
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);
  if (elapsed_ < settings_.duration) return;
  if (settings_.loop) {
    // Subtracting keeps the overshoot, so loops don't drift: with a duration of 1, an elapsed 1.25
    // becomes 0.25.
    elapsed_ -= settings_.duration;
    Emit(settings_.burstCount);
  } else {
    emitting_ = false;
  }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  const Color& a = settings_.startColor;
  const Color& b = settings_.endColor;
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
  const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
  return settings_.startSize + (settings_.endSize - settings_.startSize) * t;
}

void ParticleEmitter::Emit(int count) {
  // Keeps the age / lifetime divisions in ColorOf and SizeOf away from zero.
  if (settings_.lifetime <= 0.0f) return;
  for (int i = 0; i < count; ++i) {
    particles_.push_back({origin_, RandomDirection() * settings_.startSpeed, 0.0f, settings_.lifetime});
  }
}

glm::vec3 ParticleEmitter::RandomDirection() {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // At 180 degrees the cosine below spans 1 to -1, the full sphere; at 0 it stays 1 and particles
  // go straight up.
  const float spread = glm::radians(std::clamp(settings_.spreadDegrees, 0.0f, 180.0f));
  // Uniform over the spherical cap around +y.
  const float cosine = 1.0f - unit(random_) * (1.0f - std::cos(spread));
  const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
  const float turn = unit(random_) * glm::two_pi<float>();
  return {sine * std::cos(turn), cosine, sine * std::sin(turn)};
}

}  // namespace engine
