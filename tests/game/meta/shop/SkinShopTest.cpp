/*
 * Drives the skin shop by taps on the running screens and checks both what the player sees and
 * what the profile keeps. Tests put coins, prices and unlocked skins into UserData first, then
 * open the screens and the shop, and advance time past slides, roulettes and videos before reading
 * results back. Analytics events collect in a list the whole time, and the fixture's video channel
 * decides how a video ends. The helpers turn skin numbers into widget paths, so tests can speak of
 * skins rather than of the page layout.
 */
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <algorithm>

#include "../ScreensFixture.h"
#include "ads/TumblyAnalyticsManager.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/UIButton.h"
#include "meta/shop/SkinManager.h"
#include "meta/shop/SkinPreview3D.h"
#include "profile/UserData.h"
#include "support/AssetsWithout.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

constexpr const char* kUnlock = "SkinShop/Panel/UnlockRandom";
constexpr const char* kGetCoin = "SkinShop/Panel/GetCoin";

class SkinShopTest : public ScreensFixture {
 protected:
  // The token is kept because the listener captures this fixture and has to be removed again in
  // TearDown.
  void SetUp() override {
    ScreensFixture::SetUp();
    UserData::SetSkinUnlocked(0, true);
    Channel().hasInters = true;
    eventsToken_ = TumblyAnalyticsManager::OnDesignEvent.Add([this](const std::string& key) { events.push_back(key); });
  }
  // OnDesignEvent outlives the test. A listener left on it would append to the events of a
  // destroyed fixture at the next event.
  void TearDown() override {
    TumblyAnalyticsManager::OnDesignEvent.Remove(eventsToken_);
    ScreensFixture::TearDown();
  }

  // The title's skin button, then the slide-in.
  void OpenShop() {
    TapOn("Title/SkinButton");
    Advance(0.5);
  }
  void CloseShop() {
    TapOn("SkinShop/Panel/Close");
    // The first test finds the shop still sliding out at 0.3 s and gone at 0.5 s, so this wait
    // covers the whole slide.
    Advance(0.5);
  }
  // Nine slots make a page and skin numbers run on across pages: skin 22 gives 22 / 9 = 2, so
  // Page2/Skin22.
  static std::string Slot(int skin) { return fmt::format("SkinShop/Panel/Grid/Pages/Page{}/Skin{}", skin / 9, skin); }
  bool Highlighted(int skin) const { return Shown(Slot(skin) + "/HightLight"); }
  // The skins whose selection frame shows.
  std::vector<int> HighlightedSkins() const {
    // Returning the whole list lets a test catch a frame left on the previous skin as well as one
    // missing from the new skin.
    std::vector<int> skins;
    for (int skin = 0; skin < 27; ++skin) {
      if (Highlighted(skin)) skins.push_back(skin);
    }
    return skins;
  }
  // Needs both a child under the icon and the icon itself on show, so a model loaded into a hidden
  // icon does not count.
  bool SlotHasModel(int skin) const {
    return Find(Slot(skin) + "/Anchor/Icon")->GetTransform().ChildCount() > 0 && Shown(Slot(skin) + "/Anchor/Icon");
  }
  SkinPreview3D* Preview() const { return On<SkinPreview3D>("SkinShop"); }
  // Goes by the opacity of the button's graphic alone. A dimmed button can still take a tap, which
  // the one-coin-short test relies on.
  bool LooksEnabled(const std::string& path) const {
    return On<engine::UIButton>(path)->Target()->GetColor().a == 1.0f;
  }
  int Sent(const std::string& key) const { return static_cast<int>(std::count(events.begin(), events.end(), key)); }
  // Starts at 1 because SetUp has already unlocked skin 0; the last skin is included.
  static void UnlockNormalSkinsUpTo(int last) {
    for (int skin = 1; skin <= last; ++skin) UserData::SetSkinUnlocked(skin, true);
  }

  // Every design event key in the order sent, repeats included, so that Sent can count them.
  std::vector<std::string> events;

 private:
  engine::Event<const std::string&>::Token eventsToken_ = 0;
};

TEST_F(SkinShopTest, OpeningHoldsTheRunAndClosingGivesTheTitleBack) {
  OpenScreens();
  OpenShop();
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);
  for (const char* title : {"Title/Logo", "Title/Status", "Title/SkinButton", "Title/SettingButton"}) {
    EXPECT_FALSE(Shown(title)) << title;
  }
  EXPECT_TRUE(Shown("SkinShop/Panel/Close"));
  EXPECT_TRUE(Shown("SkinShop/Back"));
  EXPECT_EQ(Sent("User-Processes:click:Shop"), 1);
  // Opening accounts for one interstitial; the count must reach 2 after the close further down.
  EXPECT_EQ(Channel().intersShown, 1);
  TapOn("Title/PlayArea");  // the backdrop takes it, and the run could not start anyway
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI);

  TapOn("SkinShop/Panel/Close");
  // Looking at 0.3 s and again at 0.5 s brackets the end of the slide: the run has to stay held
  // until the panel has gone.
  Advance(0.3);
  EXPECT_EQ(Run()->state, GameManager::State::OtherUI) << "still sliding out";
  Advance(0.2);
  EXPECT_EQ(Run()->state, GameManager::State::Waiting);
  EXPECT_FALSE(Shown("SkinShop/Panel"));
  EXPECT_FALSE(Shown("SkinShop/Back"));
  EXPECT_TRUE(Shown("Title/Logo"));
  EXPECT_EQ(Channel().intersShown, 2);

  Run()->GameStart();  // what the player's touch in the play area does
  AdvanceFrames(1);
  EXPECT_EQ(Find("SkinShop"), nullptr) << "the shop goes when the run starts";
}

TEST_F(SkinShopTest, ArrowsPageThroughTheThreeGroupsAndStopAtTheEnds) {
  OpenScreens();
  OpenShop();
  struct Page {
    bool left, right, buttons;
  };
  // Expected per page: the left arrow, the right arrow and the two coin buttons. Only the middle
  // page has both arrows, and only page 0 has the buttons.
  const Page pages[] = {{false, true, true}, {true, true, false}, {true, false, false}};
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(Shown("SkinShop/Panel/ArrowLeft"), pages[page].left);
    EXPECT_EQ(Shown("SkinShop/Panel/ArrowRight"), pages[page].right);
    EXPECT_EQ(Shown(kUnlock), pages[page].buttons);
    EXPECT_EQ(Shown(kGetCoin), pages[page].buttons);
    for (int other = 0; other < 3; ++other) {
      EXPECT_EQ(Shown(fmt::format("SkinShop/Panel/Tab/Tag{}", other)), other == page);
      EXPECT_EQ(On<engine::UISprite>(fmt::format("SkinShop/Panel/Dots/Dot{}", other))->SpriteName(),
                other == page ? "icon_pageon" : "icon_pageoff");
    }
    // The last page has no right arrow to tap, so the loop ends with page 2 still open for the
    // slot check below.
    if (page < 2) {
      TapOn("SkinShop/Panel/ArrowRight");
      Advance(0.5);
    }
  }
  // The slots of the page on show are on screen, where a tap reaches them.
  const auto* slot = On<engine::UISprite>(Slot(22));
  // Skin 22 is number 22 - 18 = 4 on its page counting from 0, the middle one of nine, so its
  // centre belongs at half the 640 pixel width.
  const auto rect = engine::UISystem::ScreenRectOf(*slot);
  ASSERT_TRUE(rect.has_value());
  EXPECT_NEAR(rect->Center().x, 320.0f, 1.0f);

  engine::LogCapture log;
  // The arrow is hidden on the last page and cannot be tapped, so the handler is called directly.
  // It must warn once and leave the index at 2.
  On<SkinManager>("SkinShop")->OnButtonRightClicked();
  Advance(0.5);
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
  EXPECT_EQ(On<SkinManager>("SkinShop")->PageIndex_Chara, 2);
  TapOn("SkinShop/Panel/ArrowLeft");
  Advance(0.5);
  EXPECT_EQ(On<SkinManager>("SkinShop")->PageIndex_Chara, 1);
}

TEST_F(SkinShopTest, OneCoinShortBuysNothingButTheClickIsStillCounted) {
  UserData::SetCoins(119);
  OpenScreens();
  OpenShop();
  EXPECT_FALSE(LooksEnabled(kUnlock));
  EXPECT_TRUE(LooksEnabled(kGetCoin));
  TapOn(kUnlock);
  // As long as the roulette test waits in all, so a roulette started by mistake would have ended
  // and its effects would show.
  Advance(2.0);
  EXPECT_EQ(UserData::Coins(), 119);
  EXPECT_EQ(UserData::UnlockCharaPrice(), 120);
  EXPECT_EQ(UserData::CharaSkinIdx(), 0);
  EXPECT_EQ(Sent("User-Processes:click:UnlockRandom"), 1);
  EXPECT_FALSE(Shown("SkinShop/LockTouch"));
}

TEST_F(SkinShopTest, TheRouletteIsPaidAndStoredAtOnceAndShowsThePrizeAtItsEnd) {
  UserData::SetCoins(500);
  OpenScreens();
  OpenShop();
  EXPECT_EQ(TextOf("SkinShop/Panel/UnlockRandom/Price"), "120");
  TapOn(kUnlock, 2);  // two taps in one frame pay once
  // 500 - 120 = 380. A second payment at the raised price of 156 would leave 224.
  EXPECT_EQ(UserData::Coins(), 380);
  EXPECT_EQ(UserData::UnlockCharaPrice(), 156);
  EXPECT_EQ(TextOf("SkinShop/Panel/UnlockRandom/Price"), "156");
  // The purchase puts the prize on at once, so the worn index tells which skin was drawn. The draw
  // is random, hence a range and not one number.
  const int prize = UserData::CharaSkinIdx();
  ASSERT_GE(prize, 1);
  ASSERT_LE(prize, 8);
  EXPECT_TRUE(UserData::IsSkinUnlocked(prize)) << "stored before the roulette plays";
  EXPECT_TRUE(Shown("SkinShop/LockTouch"));
  EXPECT_FALSE(SlotHasModel(prize)) << "the roulette has not shown it yet";

  // Skin 0 is unlocked and there are coins for another purchase, so without the lock either tap
  // would change the profile.
  TapOn(Slot(0));  // the lock takes taps while the roulette runs
  TapOn(kUnlock);
  Advance(0.5);
  EXPECT_EQ(UserData::CharaSkinIdx(), prize);
  EXPECT_EQ(UserData::Coins(), 380);

  Advance(1.5);
  EXPECT_FALSE(Shown("SkinShop/LockTouch"));
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{prize});
  EXPECT_TRUE(SlotHasModel(prize));
  EXPECT_EQ(Preview()->LastIdx, prize);
  EXPECT_GE(Sent("User-Processes:click:UnlockRandom"), 1);
  EXPECT_EQ(UserData::IsUnlockedAllNormalSkin(), 0) << "only the last skin sets the flag";

  TapOn(Slot(0));  // an unlocked slot is worn at a tap
  EXPECT_EQ(UserData::CharaSkinIdx(), 0);
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{0});
  EXPECT_EQ(Preview()->LastIdx, 0);
}

TEST_F(SkinShopTest, TheLastNormalSkinUnlocksWithoutARouletteAndTheButtonsGo) {
  // With 1 to 7 unlocked, skin 8 is the only possible prize and the test can name it.
  UnlockNormalSkinsUpTo(7);
  UserData::SetCoins(1000);
  // The skins above were unlocked without paying, so the price is set by hand to that of the
  // eighth unlock: 1000 - 754 = 246.
  UserData::SetUnlockCharaPrice(754);
  OpenScreens();
  OpenShop();
  TapOn(kUnlock);
  EXPECT_FALSE(Shown("SkinShop/LockTouch"));
  EXPECT_EQ(UserData::CharaSkinIdx(), 8);
  EXPECT_TRUE(UserData::IsSkinUnlocked(8));
  EXPECT_EQ(UserData::IsUnlockedAllNormalSkin(), 1);
  EXPECT_EQ(UserData::Coins(), 246);
  EXPECT_EQ(UserData::UnlockCharaPrice(), 980);
  EXPECT_FALSE(Shown(kUnlock));
  EXPECT_FALSE(Shown(kGetCoin));
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{8});
  EXPECT_EQ(Preview()->LastIdx, 8);

  CloseShop();
  OpenShop();  // page 0 offers nothing more
  EXPECT_FALSE(Shown(kUnlock));
  EXPECT_FALSE(Shown(kGetCoin));
}

TEST_F(SkinShopTest, LockedSlotsIgnoreTapsAndReopeningKeepsThePreviewModel) {
  UserData::SetSkinUnlocked(3, true);
  OpenScreens();
  OpenShop();
  EXPECT_TRUE(SlotHasModel(3));
  EXPECT_FALSE(SlotHasModel(4));
  EXPECT_EQ(On<engine::UISprite>(Slot(4))->SpriteName(), "thum_lock");
  TapOn(Slot(4));
  EXPECT_EQ(UserData::CharaSkinIdx(), 0);
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{0});

  TapOn(Slot(3));
  EXPECT_EQ(UserData::CharaSkinIdx(), 3);
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{3});
  // Taken after skin 3 is on the turntable, so any rise after reopening would mean the same model
  // was loaded twice.
  const int loads = Preview()->LoadCount();
  CloseShop();
  EXPECT_FALSE(Shown("SkinShop/Panel/Stage/Preview"));
  OpenShop();
  EXPECT_TRUE(Shown("SkinShop/Panel/Stage/Preview"));
  EXPECT_EQ(Preview()->LoadCount(), loads) << "the same skin is not loaded again";
}

TEST_F(SkinShopTest, TheVideoPaysThirtyCoinsOnlyWhenItSucceeds) {
  UserData::SetCoins(10);
  OpenScreens();
  OpenShop();
  Channel().answer = Answer::Fail;
  TapOn(kGetCoin);
  Advance(3.0);
  EXPECT_EQ(UserData::Coins(), 10);
  EXPECT_FALSE(Shown("SkinShop/LockTouch"));

  Channel().answer = Answer::Success;
  // Two taps in one frame must pay once: 10 + 30 = 40, where a second reward would make it 70.
  TapOn(kGetCoin, 2);
  EXPECT_TRUE(Shown("SkinShop/LockTouch"));
  Advance(3.0);
  EXPECT_EQ(UserData::Coins(), 40);
  EXPECT_FALSE(Shown("SkinShop/LockTouch"));
  EXPECT_GE(Sent("Ad:impression:EarnMoney"), 1);
}

TEST_F(SkinShopTest, ASlotWhoseModelIsMissingStaysEmptyWithOneWarningAndTheShopWorks) {
  const testing_support::AssetsWithout assets({"Prefabs/Chara/Cat_FBX.json"});
  UseAssets(assets.Root());
  UserData::SetSkinUnlocked(2, true);
  UserData::SetCoins(120);
  OpenScreens();
  // Starts after OpenScreens, so the counts below cover only what opening the shop logs.
  engine::LogCapture log;
  OpenShop();
  // The loader's own error line and one warning from the slot, both naming the model.
  EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count("Prefabs/Chara/Cat_FBX"), 2);
  EXPECT_FALSE(SlotHasModel(2));
  TapOn(Slot(2));  // still the player's to wear
  EXPECT_EQ(UserData::CharaSkinIdx(), 2);
  EXPECT_EQ(HighlightedSkins(), std::vector<int>{2});
  TapOn(kUnlock);
  Advance(2.0);
  EXPECT_EQ(UserData::Coins(), 0);
  // The prize comes from the skins still locked, so it cannot be skin 2, and its slot must get a
  // model although another slot has none.
  EXPECT_NE(UserData::CharaSkinIdx(), 2);
  EXPECT_TRUE(SlotHasModel(UserData::CharaSkinIdx()));
}

}  // namespace
}  // namespace game
