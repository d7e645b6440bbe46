/*
 * Tests the loading rules shared by advert slots through a slot that records requested ids and
 * loads nothing. Init starts the rotation through the list in NoxControl, and the tests then feed
 * load, show and close results in by hand, advancing time where the repeat timer matters. The last
 * test follows an advert event from the slot to the result event of its type.
 */
#include "sdk/channels/ost/NoxAdInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/channels/ost/AdParams.h"
#include "sdk/channels/ost/standin/NoxControl.h"
#include "sdk/channels/ost/standin/OstSDKManager.h"
#include "support/EngineFixture.h"

namespace {

using game::NoxAdType;

// A slot that only records which ids it was asked to load.
class RecordingSlot : public game::NoxAdInterface {
 public:
  void load(const std::string& id) override { loaded.push_back(id); }
  void hide() override {}
  std::vector<std::string> loaded;
};

class NoxAdInterfaceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::NoxControl::Instance().incentiveVideoAdvertId = {"v0", "v1", "v2"};
  }
};

TEST_F(NoxAdInterfaceTest, ASlotRotatesThroughItsIdsEveryFiveSeconds) {
  RecordingSlot reward;
  RecordingSlot hidden;
  reward.Init(NoxAdType::Reward);
  hidden.Init(NoxAdType::HiddenVideo);
  EXPECT_EQ(reward.loaded, (std::vector<std::string>{"v0"})) << "the first load is at once";
  EXPECT_EQ(hidden.loaded, (std::vector<std::string>{"v1"})) << "a hidden video takes the next id";
  // Loads fall at 0, 5, 10 and 15 s, so four are due; the extra 0.05 s keeps the last clear of
  // rounding. With three ids the fourth load wraps round to the first one used.
  Advance(15.05);
  EXPECT_EQ(reward.loaded, (std::vector<std::string>{"v0", "v1", "v2", "v0"}));
  EXPECT_EQ(hidden.loaded, (std::vector<std::string>{"v1", "v2", "v0", "v1"}));
  EXPECT_EQ(reward.nextnum, 4);
}

TEST_F(NoxAdInterfaceTest, TenFailuresInARowStopLoadingUntilAShowOrACloseResetsTheCount) {
  RecordingSlot slot;
  slot.Init(NoxAdType::Reward);
  for (int i = 0; i < 10; ++i) slot.OnLoad(false, "no fill");
  // Drops whatever Init and the failures themselves loaded, so only loads after the tenth failure
  // count.
  slot.loaded.clear();
  slot.loadAD(NoxAdType::Reward);
  // Long enough for two turns of the five-second timer, which must stay quiet like the direct
  // call.
  Advance(10.05);
  EXPECT_TRUE(slot.loaded.empty());

  // Even a show that failed resets the count.
  slot.OnShow(false, "");
  slot.loadAD(NoxAdType::Reward);
  EXPECT_EQ(slot.loaded.size(), 1u);
  slot.OnLoad(true, "");
  slot.loadAD(NoxAdType::Reward);
  EXPECT_EQ(slot.loaded.size(), 1u) << "a loaded slot does not load again";
  slot.OnClose();
  EXPECT_EQ(slot.loaded.size(), 2u) << "a close prepares the next advert at once";
}

TEST_F(NoxAdInterfaceTest, AListlessTypeStillAdvancesTheCounter) {
  RecordingSlot splash;
  splash.Init(NoxAdType::Splash);
  EXPECT_TRUE(splash.loaded.empty());
  EXPECT_EQ(splash.nextnum, 1);
}

TEST_F(NoxAdInterfaceTest, AdvertEventsReachTheChannelsResultEventForTheirType) {
  std::vector<game::AdParams> banners;
  int videos = 0;
  auto& events = game::OstSDKManager::Instance()._ostSDKInterface;
  events.OnBannerResult = [&](const game::AdParams& params) { banners.push_back(params); };
  events.OnVideoResult = [&](const game::AdParams&) { ++videos; };
  RecordingSlot slot;
  // The counter lives in a process-wide object, so only its change is compared.
  const int closedBefore = game::NoxControl::Instance().bannerCloseNum;
  slot.AdCallback("b7", game::AdParams::AD_CLOSE, game::AdParams::AD_TYPE_BANNER);
  slot.AdCallback("v1", game::AdParams::AD_SHOW_SUCCESS, game::AdParams::AD_TYPE_VIDEO);
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(banners[0], (game::AdParams{"weixin", "b7", "2", 2, 507, ""}));
  EXPECT_EQ(videos, 1);
  EXPECT_EQ(game::NoxControl::Instance().bannerCloseNum, closedBefore + 1);
}

}  // namespace
