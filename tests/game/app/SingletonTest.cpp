/*
 * Checks the two singleton bases and the delayed-call routine. The bases differ when no instance
 * exists: V2 logs and returns null, while V1 logs and makes one. They also differ on a duplicate:
 * V2 reports it, while V1 removes it. The last test runs delayed calls on a host component and
 * checks them against the scaled clock, stopping and deactivation.
 */
#include <gtest/gtest.h>

#include "app/ComponentExtension.h"
#include "app/SingletonComponent.h"
#include "app/SingletonComponentV2.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class CountingManager : public SingletonComponentV2<CountingManager> {
 public:
  int inits = 0;
  // Calls the base Init first and then counts, so a test can tell which instance was initialised
  // and how often.
  void Init() override {
    SingletonComponentV2::Init();
    ++inits;
  }
};

class SelfMadeSetting : public SingletonComponent<SelfMadeSetting> {};

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, FirstInstanceIsInitialisedOnceAndADuplicateIsReported) {
  engine::LogCapture log;
  auto* first = engine::Object::Create("First")->AddComponent<CountingManager>();
  auto* second = engine::Object::Create("Second")->AddComponent<CountingManager>();
  EXPECT_EQ(CountingManager::Instance(), first);
  EXPECT_EQ(first->inits, 1);
  // The duplicate still exists as a component but is left uninitialised, and Instance keeps
  // returning the first.
  EXPECT_EQ(second->inits, 0);
  EXPECT_EQ(log.Count("CountingManager is duplicated"), 1);
}

TEST_F(SingletonTest, MissingV2InstanceIsReportedAndReloadFindsTheNewOne) {
  engine::LogCapture log;
  EXPECT_EQ(CountingManager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("CountingManager is nothing"));

  auto* old = engine::Object::Create("Old")->AddComponent<CountingManager>();
  ASSERT_EQ(CountingManager::Instance(), old);
  engine::Destroy(&old->GetObject());
  // Destroy takes effect with the frame, so one must pass before the old instance gives up its
  // place.
  AdvanceFrames(1);
  auto* replacement = engine::Object::Create("New")->AddComponent<CountingManager>();
  EXPECT_EQ(CountingManager::Instance(), replacement);
  EXPECT_EQ(replacement->inits, 1);
}

TEST_F(SingletonTest, MissingV1InstanceIsMadeAndADuplicateRemovesItself) {
  engine::LogCapture log;
  SelfMadeSetting* made = SelfMadeSetting::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(log.Contains("SelfMadeSettingis nothing"));
  EXPECT_EQ(made->GetObject().Name(), "SelfMadeSetting");

  // A Ref is needed because the duplicate destroys itself, and reading a raw pointer after that
  // would be invalid.
  engine::Ref<SelfMadeSetting> duplicate = engine::Object::Create("Extra")->AddComponent<SelfMadeSetting>();
  AdvanceFrames(1);
  EXPECT_EQ(duplicate, nullptr);
  EXPECT_EQ(SelfMadeSetting::Instance(), made);
}

class DelayHost : public engine::Component {};

TEST_F(SingletonTest, DelayedCallWaitsInScaledTimeAndDiesWithItsRoutine) {
  auto* host = engine::Object::Create("Host")->AddComponent<DelayHost>();
  int zeroWaitCalls = 0;
  host->StartRoutine(ComponentExtension::DelayMethod(*host, 0.0f, std::function<void()>([&] { ++zeroWaitCalls; })));
  EXPECT_EQ(zeroWaitCalls, 0) << "a wait of 0 still defers to a later frame";
  AdvanceFrames(2);
  EXPECT_EQ(zeroWaitCalls, 1);

  std::string heard;
  engine::Time::SetTimeScale(0.0f);
  // The arguments after the callback are kept and handed to it when the wait ends, so "gem"
  // arrives as the name.
  host->StartRoutine(ComponentExtension::DelayMethod(
      *host, 0.1f, std::function<void(std::string, float, float)>([&](std::string name, float, float) { heard = name; }),
      std::string("gem"), 1.0f, 0.5f));
  // A whole second passes for the frame loop, but at scale 0 none of it counts towards the 0.1 s
  // wait. Once the scale is 1 again, 0.2 s is enough.
  Advance(1.0);
  EXPECT_EQ(heard, "") << "a stopped clock holds delayed calls back";
  engine::Time::SetTimeScale(1.0f);
  Advance(0.2);
  EXPECT_EQ(heard, "gem");

  int stoppedCalls = 0;
  auto handle = host->StartRoutine(ComponentExtension::DelayMethod(*host, 0.1f, std::function<void()>([&] { ++stoppedCalls; })));
  // The first routine is ended through its handle and the second by deactivating its host, so
  // neither callback runs although 0.5 s exceeds the wait.
  host->StopRoutine(handle);
  host->StartRoutine(ComponentExtension::DelayMethod(*host, 0.1f, std::function<void()>([&] { ++stoppedCalls; })));
  host->GetObject().SetActive(false);
  Advance(0.5);
  EXPECT_EQ(stoppedCalls, 0);
}

}  // namespace
}  // namespace game
