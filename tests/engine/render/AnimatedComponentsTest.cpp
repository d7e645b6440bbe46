/*
 * Runs the animator and the particle system inside the engine fixture, advancing time by frames or
 * by seconds. The animator tests build a small character, ask for a state by trigger or by name,
 * let time pass and then read the state name or the transforms. The particle test needs no
 * character: it moves one object and checks where its burst is born and when it dies out.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

using engine::Object;
using engine::Transform;

class AnimatedComponentsTest : public testing_support::EngineFixture {
 protected:
  // A character whose parts sit at different depths of its tree.
  void MakeCharacter() {
    Object* root = Object::Create("Chara");
    Object* body = Object::Create("Body");
    body->GetTransform().SetParent(&root->GetTransform());
    for (const char* name : {"Head", "ArmL", "LegL", "LegR"}) {
      Object* part = Object::Create(name);
      part->GetTransform().SetParent(&body->GetTransform());
      part->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    }
    animator_ = root->AddComponent<engine::Animator>();
    body_ = &body->GetTransform();
    legL_ = body_->Find("LegL");
    legR_ = body_->Find("LegR");
    AdvanceFrames(1);
  }

  engine::Animator* animator_ = nullptr;
  Transform* body_ = nullptr;
  Transform* legL_ = nullptr;
  Transform* legR_ = nullptr;
};

TEST_F(AnimatedComponentsTest, EachTriggerEntersItsState) {
  // The rows run in order on one character, each state entered from the one before, so
  // dead_by_toge has to stay last: Dead does not give way to new_run.
  const struct {
    const char* trigger;
    const char* state;
  } cases[] = {{"new_run", "Run"}, {"fly", "Fly"}, {"new_preland", "PreLand"}, {"new_preroll", "PreRoll"}, {"dead_by_toge", "Dead"}};
  MakeCharacter();
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  for (const auto& testCase : cases) {
    animator_->SetTrigger(testCase.trigger);
    AdvanceFrames(1);
    EXPECT_EQ(animator_->CurrentStateName(), testCase.state) << testCase.trigger;
  }
}

TEST_F(AnimatedComponentsTest, RunSwingsTheLegsInTurnAroundTheirRestPose) {
  MakeCharacter();
  const glm::vec3 rest = legL_->LocalPosition();
  animator_->SetTrigger("new_run");
  // At 60 frames a second six frames are 0.1 s, and 0.1 * 2.5 is 0.25 of a stride.
  AdvanceFrames(6);  // a quarter of a stride at 2.5 strides a second
  const float left = legL_->LocalEulerAngles().x;
  const float right = legR_->LocalEulerAngles().x;
  EXPECT_GT(std::abs(left - right), 20.0f) << left << " vs " << right;
  EXPECT_EQ(legL_->LocalPosition(), rest);
  const glm::quat before = legL_->LocalRotation();
  AdvanceFrames(6);
  // The dot product of two unit quaternions is 1 or -1 when they are the same rotation, so the gap
  // between its absolute value and 1 shows that the leg has turned.
  EXPECT_GT(1.0f - std::abs(glm::dot(before, legL_->LocalRotation())), 1e-3f) << "the run keeps moving";
}

TEST_F(AnimatedComponentsTest, FixedPosesHoldAndPreRollRollsOn) {
  MakeCharacter();
  animator_->SetTrigger("fly");
  AdvanceFrames(1);
  EXPECT_NEAR(body_->LocalEulerAngles().x, 15.0f, 0.5f);
  animator_->SetTrigger("new_preroll");
  // PreRoll gives way to Roll by itself, with no trigger, between 0.2 and 0.4 seconds after this
  // point.
  Advance(0.2);
  EXPECT_EQ(animator_->CurrentStateName(), "PreRoll");
  Advance(0.2);
  EXPECT_EQ(animator_->CurrentStateName(), "Roll");
}

// Curled, the character shrinks about its middle; standing again it keeps wherever else the
// game has moved it meanwhile.
TEST_F(AnimatedComponentsTest, CurlShrinksAboutTheMiddleAndStandingUndoesOnlyThat) {
  MakeCharacter();
  Transform& own = animator_->GetTransform();
  own.SetLocalPosition({1.0f, 0.0f, 3.0f});
  own.SetLocalScale(glm::vec3(2.0f));
  // The middle is the position plus the scale times an offset from the pose table. It stays put
  // only if shrinking from scale 2 to s shifts the position by (2 - s) times that offset.
  const auto middle = [&] { return own.LocalPosition() + own.LocalScale() * engine::PoseTable::Current().middle; };
  const glm::vec3 standingMiddle = middle();
  animator_->Play("Roll");
  AdvanceFrames(1);
  EXPECT_LT(own.LocalScale().y, 2.0f);
  EXPECT_NEAR(glm::distance(middle(), standingMiddle), 0.0f, 1e-5f);
  own.SetLocalPosition(own.LocalPosition() + glm::vec3(0.0f, 0.0f, 5.0f));
  animator_->SetTrigger("new_run");
  AdvanceFrames(1);
  EXPECT_NEAR(own.LocalScale().y, 2.0f, 1e-5f);
  // The move of 5 along z was made while curled and survives, 3 + 5 = 8; x and y are back at 1 and
  // 0 because just the curl's own shift is undone.
  EXPECT_NEAR(glm::distance(own.LocalPosition(), glm::vec3(1.0f, 0.0f, 8.0f)), 0.0f, 1e-5f);
}

TEST_F(AnimatedComponentsTest, DeathIsFinalAndResetTriggerCancels) {
  MakeCharacter();
  animator_->SetTrigger("fly");
  // Withdrawn before a frame has run: a trigger takes effect on the next frame, not inside
  // SetTrigger.
  animator_->ResetTrigger("fly");
  AdvanceFrames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  animator_->SetTrigger("dead_by_toge");
  AdvanceFrames(1);
  animator_->SetTrigger("new_run");
  AdvanceFrames(2);
  EXPECT_EQ(animator_->CurrentStateName(), "Dead");
}

TEST_F(AnimatedComponentsTest, UnknownTriggerOrStateIsIgnoredWithOneWarningPerName) {
  MakeCharacter();
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) animator_->SetTrigger("dance");
  animator_->SetTrigger("jump_twice");
  for (int i = 0; i < 2; ++i) animator_->Play("Sleep");
  AdvanceFrames(1);
  EXPECT_EQ(animator_->CurrentStateName(), "Idle");
  // Six calls give three warnings, one each for dance, jump_twice and Sleep.
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 3);
  EXPECT_EQ(log.Count("\"dance\""), 1);
  EXPECT_EQ(log.Count("\"Sleep\""), 1);
}

TEST_F(AnimatedComponentsTest, ParticlePlayRestartsAtTheObjectsPlace) {
  Object* object = Object::Create("Effect");
  object->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
  engine::ParticleSystem* effect = object->AddComponent<engine::ParticleSystem>();
  engine::ParticleSettings& settings = effect->Settings();
  settings.burstCount = 8;
  // Without speed or gravity the particles stay exactly where they were born.
  settings.startSpeed = 0.0f;
  settings.gravity = glm::vec3(0.0f);
  settings.lifetime = 0.5f;
  AdvanceFrames(10);
  // Ten frames are about 0.17 s, short of the 0.5 s lifetime, so the first burst is still alive
  // when Play replaces it.
  ASSERT_TRUE(effect->IsPlaying());
  object->GetTransform().SetPosition({-4.0f, 0.0f, 0.0f});
  effect->Play();
  const auto& particles = effect->Emitter().Particles();
  ASSERT_EQ(particles.size(), 8u) << "the old burst is gone";
  for (const engine::Particle& particle : particles) {
    EXPECT_EQ(particle.position, glm::vec3(-4.0f, 0.0f, 0.0f));
    EXPECT_EQ(particle.age, 0.0f);
  }
  effect->Stop();
  EXPECT_FALSE(effect->IsEmitting());
  EXPECT_TRUE(effect->IsPlaying()) << "live particles finish their lives";
  Advance(0.6);
  EXPECT_FALSE(effect->IsPlaying());
}

}  // namespace
