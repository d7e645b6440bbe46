/*
 * Steps particle emitters by hand with fixed times and compares age, position, colour, size and
 * count with values worked out from the settings. Play starts an effect and Step moves it on, so
 * the tests call them in that order. The last test draws two emitters offscreen and is skipped
 * where no such rendering is available.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "support/OffscreenRender.h"

namespace {

engine::ParticleSettings Burst() {
  engine::ParticleSettings settings;
  settings.burstCount = 12;
  settings.lifetime = 1.0f;
  // Without gravity a particle keeps its starting velocity, so the distance travelled is simply
  // speed times time.
  settings.gravity = glm::vec3(0.0f);
  settings.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
  settings.endColor = {0.0f, 0.0f, 1.0f, 0.0f};
  settings.startSize = 1.0f;
  settings.endSize = 0.0f;
  return settings;
}

TEST(ParticleEmitterTest, BurstLivesItsLifetimeWithColourAndSizeOverLife) {
  engine::ParticleEmitter emitter(Burst());
  emitter.Play(glm::vec3(1.0f, 2.0f, 3.0f));
  ASSERT_EQ(emitter.Particles().size(), 12u);
  emitter.Step(0.5f);
  const engine::Particle& particle = emitter.Particles().front();
  EXPECT_NEAR(glm::length(particle.position - glm::vec3(1.0f, 2.0f, 3.0f)), 1.5f, 1e-4f);  // speed 3 for 0.5 s
  // Half of the one-second life has passed, so colour, alpha and size stand midway between start
  // and end: red falls from 1 to 0.5 while blue rises from 0 to 0.5.
  EXPECT_EQ(emitter.ColorOf(particle), (engine::Color{0.5f, 0.0f, 0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(emitter.SizeOf(particle), 0.5f);
  // The age reaches exactly 1.0, and a particle is gone at its lifetime, not only after it.
  emitter.Step(0.5f);
  EXPECT_TRUE(emitter.Particles().empty());
  EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitterTest, PlayRestartsFromAFreshBurst) {
  engine::ParticleEmitter emitter(Burst());
  emitter.Play(glm::vec3(0.0f));
  // At 0.8 of 1.0 seconds the first burst is still alive, so finding 12 particles rather than 24
  // shows that Play drops the old ones.
  emitter.Step(0.8f);
  emitter.Play(glm::vec3(5.0f, 0.0f, 0.0f));
  ASSERT_EQ(emitter.Particles().size(), 12u);
  for (const engine::Particle& particle : emitter.Particles()) {
    EXPECT_EQ(particle.age, 0.0f);
    EXPECT_EQ(particle.position, glm::vec3(5.0f, 0.0f, 0.0f));
  }
}

TEST(ParticleEmitterTest, SameSeedReplaysTheSameEffect) {
  engine::ParticleEmitter first(Burst(), 7);
  engine::ParticleEmitter second(Burst(), 7);
  first.Play(glm::vec3(0.0f));
  second.Play(glm::vec3(0.0f));
  first.Step(0.25f);
  second.Step(0.25f);
  for (std::size_t i = 0; i < first.Particles().size(); ++i) {
    EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);
  }
}

TEST(ParticleEmitterTest, ContinuousEmissionAddsParticlesAtItsRateUntilDuration) {
  engine::ParticleSettings settings = Burst();
  settings.burstCount = 0;
  settings.emissionRate = 10.0f;
  settings.duration = 1.0f;
  settings.lifetime = 5.0f;
  engine::ParticleEmitter emitter(settings);
  emitter.Play(glm::vec3(0.0f));
  // The 120 steps cover 2 seconds but emission stops after 1, giving 10 particles. The 5 second
  // lifetime keeps them all alive to be counted, and the margin of one allows for rounding in the
  // summed steps.
  for (int frame = 0; frame < 120; ++frame) emitter.Step(1.0f / 60.0f);
  EXPECT_NEAR(static_cast<int>(emitter.Particles().size()), 10, 1);
  EXPECT_FALSE(emitter.IsEmitting());
}

TEST(ParticleEmitterTest, EachSystemIsOneDrawCall) {
  using testing_support::OffscreenRender;
  if (!OffscreenRender::Available()) GTEST_SKIP() << OffscreenRender::Reason();
  engine::ParticleEmitter sparks(Burst());
  engine::ParticleEmitter smoke(Burst(), 2);
  sparks.Play(glm::vec3(0.0f));
  smoke.Play(glm::vec3(0.0f));
  engine::RenderFrame frame = OffscreenRender::Frame();
  frame.particles = {{&sparks}, {&smoke}};
  const engine::Color centre = OffscreenRender::CentreOf(frame);
  EXPECT_EQ(OffscreenRender::Device().LastFrameStats().drawCalls, 2);
  EXPECT_GT(centre.r, 0.5f) << "a red burst covers the middle";
}

}  // namespace
