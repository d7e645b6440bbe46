/*
 * Creates two FirstIn objects and checks that the first becomes the persistent instance while the
 * second adds no splash call of its own, then raises a login success by hand and reads the
 * reported role from the host call log.
 */
#include "sdk/channels/ost/FirstIn.h"

#include <gtest/gtest.h>

#include "OstFixture.h"
#include "engine/scene/Object.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"
#include "sdk/channels/ost/standin/SimulatedAdOverlay.h"

namespace {

using game::FirstIn;

class FirstInTest : public testing_support::OstFixture {};

TEST_F(FirstInTest, TheFirstCopyStaysAndShowsTheSplashWhileNobodyIsLoggedIn) {
  engine::Object* first = engine::Object::Create("FirstIn");
  FirstIn* kept = first->AddComponent<FirstIn>();
  engine::Object* second = engine::Object::Create("FirstIn");
  second->AddComponent<FirstIn>();
  AdvanceFrames(1);
  EXPECT_EQ(FirstIn::Instance(), kept);
  EXPECT_EQ(first->GetResidence(), engine::Residence::Persistent);
  EXPECT_EQ(CountHostCalls("ShowSplash"), 1) << "the copy shows nothing";
  EXPECT_FALSE(game::SimulatedAdOverlay::Instance().IsOpen()) << "no advert covers the title before the first run";
  EXPECT_TRUE(game::OstSDKManager::Instance().IsInterFlag()) << "the first interstitial is still there to show";

  game::OstSDKManager::Instance()._ostSDKInterface.OnLoginSuccess("{}");
  std::string roleID;
  // Keeps the role of the last matching call; it stays empty, and the check fails, if none was
  // logged.
  for (const auto& call : HostCalls()) {
    if (call["method"] == "submitExtraData") roleID = call["args"][0]["roleID"];
  }
  EXPECT_EQ(roleID, "角色_ID");
}

}  // namespace
