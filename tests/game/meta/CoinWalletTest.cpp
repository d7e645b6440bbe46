/*
 * Follows a coin reward from the stored balance to the number on screen. The balance in UserData
 * is credited at once, while the display holds the reward back until the first coin lands and then
 * counts up over a second. The tests step time through the flight and compare the balance, the
 * label and the coins still under the effect. Sounds are recorded through a substitute audio
 * binding instead of being played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/GameAudio.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObjects.h"
#include "engine/ui/UICanvas.h"
#include "meta/CoinManager.h"
#include "meta/CoinRewardManager.h"
#include "profile/UserData.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

// The wallet prefab on a canvas: the display and the reward effect that credits it.
class CoinWalletTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    UserData::ForgetCachedValues();
    UserData::SetIsVibrate(true);
    engine::Screen::SetSize(640, 1136);
    GameAudio::Binding recorder;
    // The callback captures the fixture, so TearDown() must replace the binding before the fixture
    // is destroyed; otherwise a later sound would call into a dead object.
    recorder.playSE = [this](const std::string& name, float, float, float) { sounds.push_back(name); };
    GameAudio::Bind(recorder);
    engine::Object* canvas = engine::Object::Create("Canvas");
    canvas->AddComponent<engine::UICanvas>();
    const auto prefab = engine::Resources::Load<engine::Object>("Prefabs/UI/CoinWallet");
    ASSERT_NE(prefab, nullptr);
    wallet = engine::Instantiate(*prefab, &canvas->GetTransform());
    display = wallet->GetComponentInChildren<CoinManager>();
    reward = wallet->GetComponentInChildren<CoinRewardManager>();
    reward->OnCoinRewardFinished.Add([this] { ++finished; });
    // Gives the new components one frame to start before a test uses them.
    AdvanceFrames(1);
  }
  void TearDown() override {
    GameAudio::Bind(game::GameAudio::Managers());
    EngineFixture::TearDown();
    UserData::ForgetCachedValues();
  }
  std::string Shown() const { return display->CoinText->Text(); }
  float DisplayX() const { return display->GetTransform().LocalPosition().x; }
  // Copies of the base coin under the effect, excluding the base coin itself.
  std::size_t FlyingCoins() const { return reward->GetTransform().ChildCount() - 1; }

  engine::Object* wallet = nullptr;
  CoinManager* display = nullptr;
  CoinRewardManager* reward = nullptr;
  std::vector<std::string> sounds;
  int finished = 0;
};

TEST_F(CoinWalletTest, DisplayFollowsTheBalanceAndMovesWithItsDigits) {
  struct Case {
    int coins;
    float x;
  };
  // The offset depends on the digit count: -70 for one digit, -90 for two, -115 for three and -130
  // for four or more. The samples lie on both sides of each change, such as 9 and 10.
  for (const Case& sample : {Case{0, -70}, Case{9, -70}, Case{10, -90}, Case{99, -90}, Case{100, -115},
                             Case{999, -115}, Case{1000, -130}, Case{123456, -130}}) {
    UserData::SetCoins(sample.coins);
    EXPECT_EQ(Shown(), std::to_string(sample.coins));
    EXPECT_FLOAT_EQ(DisplayX(), sample.x) << sample.coins;
  }
  // The balance changes while the display is inactive, so it has to catch up on being shown; the
  // later change to 6 proves it is still listening.
  display->GetObject().SetActive(false);
  UserData::SetCoins(5);
  display->GetObject().SetActive(true);  // shown again: current, and still following
  EXPECT_EQ(Shown(), "5");
  UserData::SetCoins(6);
  EXPECT_EQ(Shown(), "6");
}

TEST_F(CoinWalletTest, CreditIsStoredAtOnceWhileTheLabelCountsUpOverASecond) {
  UserData::SetCoins(10);
  display->UpdateCoin(90);
  EXPECT_EQ(UserData::Coins(), 100);
  AdvanceFrames(1);
  const int counting = std::stoi(Shown());
  EXPECT_GT(counting, 10);
  // One frame into the one-second count the label must lie strictly between the old and new
  // balance, neither jumping to the end nor standing still.
  EXPECT_LT(counting, 100);
  Advance(1.0);
  EXPECT_EQ(Shown(), "100");
  EXPECT_FLOAT_EQ(DisplayX(), -115.0f);
}

TEST_F(CoinWalletTest, CoinCountGrowsWithTheReward) {
  struct Case {
    int value;
    int coins;
    int chestRoomCoins;
  };
  // The two scales turn at different points around 50: an ordinary reward goes from 10 coins to 15
  // between 49 and 50, a chest reward from 8 to 10 between 50 and 51. Small ordinary rewards show
  // one coin per unit, while a chest reward shows 8 even for a value of 1.
  for (const Case& sample : {Case{1, 1, 8}, Case{7, 7, 8}, Case{10, 10, 8}, Case{49, 10, 8}, Case{50, 15, 8},
                             Case{51, 15, 10}, Case{100, 20, 10}, Case{150, 20, 12}, Case{200, 20, 14},
                             Case{201, 20, 16}, Case{999, 25, 16}, Case{1999, 30, 16}, Case{2000, 35, 16}}) {
    EXPECT_EQ(CoinRewardManager::CoinCountFor(sample.value), sample.coins) << sample.value;
    EXPECT_EQ(CoinRewardManager::ChestRoomCoinCountFor(sample.value), sample.chestRoomCoins) << sample.value;
  }
  reward->ShowReward(7, {0, -280, 0}, 100);
  EXPECT_EQ(FlyingCoins(), 7u);
  EXPECT_EQ(reward->CoinList.size(), 7u);
}

TEST_F(CoinWalletTest, NoRewardShowsAndCreditsNothing) {
  // A valid reward runs first, so that the zero and negative ones have a delay of 1.25 s, eight
  // coins and a balance of 40 that they could disturb.
  reward->ShowRewardChestRoom(40, {0, 0, 0}, 75);
  for (int value : {0, -5}) {
    reward->ShowReward(value, {0, 0, 0}, 100);
    reward->ShowRewardChestRoom(value, {0, 0, 0}, 75);
  }
  EXPECT_FLOAT_EQ(reward->DelayToFinished(), 1.25f);
  EXPECT_EQ(FlyingCoins(), 8u);
  Advance(2.0);
  EXPECT_EQ(UserData::Coins(), 40);
}

TEST_F(CoinWalletTest, TheRewardIsStoredAtOnceAndShownWhenTheFirstCoinArrives) {
  UserData::SetCoins(5);
  reward->ShowReward(30, {0, -280, 0}, 100);
  EXPECT_EQ(UserData::Coins(), 35);  // a kill during the flight keeps it
  EXPECT_FLOAT_EQ(reward->DelayToFinished(), 2.1f);
  EXPECT_EQ(FlyingCoins(), 10u);
  Advance(1.15);  // the collect wait, and less than the shortest flight
  EXPECT_EQ(Shown(), "5");
  EXPECT_EQ(sounds, std::vector<std::string>{"gem_count"});
  UserData::SetCoins(UserData::Coins() + 1);  // another change meanwhile still leaves the reward out
  // The balance is now 36, and the label shows it less the 30 still in flight.
  EXPECT_EQ(Shown(), "6");
  Advance(0.3);  // past the longest first flight: counting up
  EXPECT_GT(std::stoi(Shown()), 6);
  EXPECT_EQ(finished, 0);
  EXPECT_GT(FlyingCoins(), 0u);  // the last ones still in flight
  // About 2.15 s since the reward, just past the 2.1 s that DelayToFinished() reported.
  Advance(0.7);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(FlyingCoins(), 0u);
  EXPECT_TRUE(reward->CoinList.empty());
  // The count-up began at most 1.45 s after the reward, so it is over by 2.45 s; this step reaches
  // 2.65 s.
  Advance(0.5);  // the count-up's second
  EXPECT_EQ(Shown(), "36");
  EXPECT_EQ(UserData::Coins(), 36);
}

TEST_F(CoinWalletTest, LeavingMidEffectPaysTheRewardOnceAndShowsTheWholeBalance) {
  reward->ShowReward(30, {0, -280, 0}, 100);
  reward->ShowRewardChestRoom(60, {0, 0, 0}, 75);
  EXPECT_EQ(UserData::Coins(), 90);
  Advance(0.6);  // the chest prize has landed, the other has not
  // Deactivating the effect cuts the second reward short. The stored 90 must neither lose it nor
  // gain it twice, and the display must stop holding it back.
  reward->GetObject().SetActive(false);
  AdvanceFrames(3);
  EXPECT_EQ(UserData::Coins(), 90);
  // With the three frames above this is over 1.2 s, enough for a one-second count-up to finish.
  AdvanceFrames(70);
  EXPECT_EQ(Shown(), "90");
  engine::Destroy(wallet);
  AdvanceFrames(3);
  EXPECT_EQ(UserData::Coins(), 90);
}

TEST_F(CoinWalletTest, TheBalanceStopsAtTheTopOfItsRange) {
  // Just 47 below the largest 32-bit signed value, so adding 100 would overflow; the balance must
  // stop at the limit instead of turning negative.
  UserData::SetCoins(2147483600);
  reward->ShowReward(100, {0, -280, 0}, 100);
  EXPECT_EQ(UserData::Coins(), 2147483647);
  Advance(2.5);
  EXPECT_EQ(Shown(), "2147483647");
}

}  // namespace
}  // namespace game
