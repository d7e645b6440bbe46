/*
 * Plays the chest room that opens when a stage is cleared or skipped with three keys held. A test
 * sets up the profile, reaches the room, opens chests by tapping and then leaves by a button, by a
 * failed video or by emptying the room. The coins and the skin won are not fixed, so the tests
 * read what the chests show and compare it with the coins, skins and keys in the profile. Several
 * checks lie close on either side of a delay, so the order and length of the Advance calls matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "../ScreensFixture.h"
#include "app/Define.h"
#include "profile/ProfileKeys.h"
#include "engine/platform/MemoryPrefsBackend.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UISprite.h"
#include "profile/UserData.h"
#include "support/AssetsWithout.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

// Both markers are negative, so they cannot be mistaken for an amount of coins.
constexpr int kSkinShown = -1;  // what Shows answers for the chest the prize model stands over
constexpr int kClosed = -2;

// Keeps every batch the store was given, so a test can see which writes landed together.
class RecordingBackend final : public engine::PrefsBackend {
 public:
  std::optional<engine::PrefValue> Get(const std::string& key) const override { return memory_.Get(key); }
  engine::PrefsFailure Apply(const engine::PrefBatch& batch) override {
    // The batch is recorded before it is passed on, so it is kept even if the store behind it
    // reports a failure.
    batches.push_back(batch);
    return memory_.Apply(batch);
  }
  engine::PrefsFailure Flush() override { return std::nullopt; }
  std::vector<engine::PrefEntry> All() const override { return memory_.All(); }

  // The keys written together with the key, in the last batch that wrote it.
  std::set<std::string> WrittenWith(const std::string& key) const {
    // The search runs from the newest batch back, so after several chests the answer belongs to
    // the last one opened.
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
      std::set<std::string> keys;
      for (const engine::PrefChange& change : batch->changes) keys.insert(change.key);
      if (keys.contains(key)) return keys;
    }
    // A key that was never written gives an empty set, so a check for a companion key fails
    // instead of passing by accident.
    return {};
  }

  std::vector<engine::PrefBatch> batches;

 private:
  engine::MemoryPrefsBackend memory_;
};

class ChestRoomTest : public ScreensFixture {
 protected:
  // A clear into stage 5 with three keys held: the room opens instead of the reward.
  void ClearWithKeys() {
    // The keys and the stage are set anew on each call, so a test can use this repeatedly in a
    // loop. Other profile values a test needs, such as the first visit flag, are set before the
    // call because the screens are built here.
    UserData::SetKeyCount(3);
    UserData::SetStage(4);
    OpenScreens();
    Run()->GameStart();
    Run()->End(true, 0.0f);
    Advance(0.5);
    ASSERT_TRUE(Shown("ChestRoom"));
  }
  static std::string Chest(int i) { return "ChestRoom/Panel/Chests/Chest" + std::to_string(i); }
  void Open(int i, int tapsThisFrame = 1) { TapOn(Chest(i), tapsThisFrame); }
  glm::vec3 At(const std::string& path) const { return Find(path)->GetTransform().LocalPosition(); }
  // What an opened chest shows: its coins, kSkinShown under the prize model, kClosed if still shut.
  int Shows(int i) const {
    if (Shown(Chest(i) + "/Closed")) return kClosed;
    if (Shown(Chest(i) + "/Coins")) return std::stoi(TextOf(Chest(i) + "/Coins"));
    // The prize model is a single object shared by all nine chests, so its place tells which chest
    // it belongs to. Only x and y are compared, since the model may stand at another depth. An
    // open chest with neither coins nor the model also answers kClosed.
    const glm::vec3 best = At("ChestRoom/Panel/Chests/BestSkin");
    const glm::vec3 chest = At(Chest(i));
    return Shown("ChestRoom/Panel/Chests/BestSkin") && best.x == chest.x && best.y == chest.y ? kSkinShown : kClosed;
  }
  // Three chests a key each, with a refill by video after each three but the last.
  void OpenAllNine() {
    for (int i = 0; i < 9; ++i) {
      Open(i);
      // Keys run out after the third and the sixth chest. The wait of 1.3 s outlasts the coin
      // effect, after which the refill button appears; the video behind it must succeed for the
      // loop to go on.
      if (i == 2 || i == 5) {
        Advance(1.3);
        ASSERT_TRUE(Shown("ChestRoom/Panel/GetKey"));
        TapOn("ChestRoom/Panel/GetKey");
      }
    }
  }
  std::vector<int> AllShown() const {
    std::vector<int> shown;
    for (int i = 0; i < 9; ++i) shown.push_back(Shows(i));
    return shown;
  }
  static std::vector<int> UnlockedPrizeSkins() {
    std::vector<int> unlocked;
    // Both ends belong to the range, which makes nine prize skins. The list lets a test check that
    // just one was won and also which one.
    for (int skin = 18; skin <= 26; ++skin) {
      if (UserData::IsSkinUnlocked(skin)) unlocked.push_back(skin);
    }
    return unlocked;
  }
  static void UnlockPrizeSkins() {
    for (int skin = 18; skin <= 26; ++skin) UserData::SetSkinUnlocked(skin, true);
  }
  bool BurstAt(int i) const {
    // The burst is one shared effect that is moved to the best chest, so being visible is not
    // enough: its position must match as well.
    return Shown("ChestRoom/Panel/Chests/BestEffect/Burst") && At("ChestRoom/Panel/Chests/BestEffect") == At(Chest(i));
  }
};

TEST_F(ChestRoomTest, TheFirstVisitsSecondChestGivesAndWearsThePrizeSkinAndNoCoins) {
  ClearWithKeys();
  Open(7);
  const int first = Shows(7);
  // The amount varies from run to run, and 5 is the smallest a chest pays.
  EXPECT_GE(first, 5);
  EXPECT_EQ(UserData::Coins(), first);
  EXPECT_FALSE(Shown("ChestRoom/Panel/Chests/BestEffect/Burst")) << "the first visit marks no chest best";

  Open(3);
  EXPECT_EQ(Shows(3), kSkinShown);
  EXPECT_TRUE(BurstAt(3));
  EXPECT_EQ(UserData::Coins(), first) << "the skin chest pays no coins";
  const std::vector<int> won = UnlockedPrizeSkins();
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(UserData::CharaSkinIdx(), won[0]);
  EXPECT_EQ(Find("ChestRoom/Panel/Prize/Preview3D")->GetTransform().ChildCount(), 1u) << "the prize model is shown";
  EXPECT_EQ(UserData::IsFirstTimeOpenChestRoom(), 0);
  // Two of the three keys are spent, one for each chest, whatever it held.
  EXPECT_EQ(UserData::KeyCount(), 1);
}

TEST_F(ChestRoomTest, ALaterVisitHoldsExactlyOneSkinAmongCoinsAndTwoRefillsCloseTheRoomByItself) {
  UserData::SetIsFirstTimeOpenChestRoom(0);
  ClearWithKeys();
  OpenAllNine();
  const std::vector<int> shown = AllShown();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), kSkinShown), 1);
  int coins = 0;
  for (const int value : shown) {
    // The marker is -1: it would fail the check of the amounts and lower the sum.
    if (value == kSkinShown) continue;
    EXPECT_TRUE(value == 5 || value == 15 || value == 25 || value == 40 || value == 50) << value;
    coins += value;
  }
  EXPECT_EQ(UserData::Coins(), coins);
  EXPECT_EQ(UnlockedPrizeSkins().size(), 1u);

  // The room is still open 1.0 s after the last chest and closed after 1.7 s, so it leaves by
  // itself between the two.
  Advance(1.0);
  EXPECT_TRUE(Shown("ChestRoom")) << "the last coins still fly";
  EXPECT_FALSE(Shown("ChestRoom/Panel/GetKey")) << "no third refill";
  Advance(0.7);
  EXPECT_FALSE(Shown("ChestRoom"));
  EXPECT_EQ(UserData::KeyCount(), 0);
  EXPECT_TRUE(Shown("Result/Group"));
  Advance(1.4);
  EXPECT_TRUE(Shown("Result/SpecialBar")) << "the clear goes on to the bar";
}

TEST_F(ChestRoomTest, WithEveryPrizeSkinOwnedTheBestChestPaysFiftyWithTheBurst) {
  UserData::SetIsFirstTimeOpenChestRoom(0);
  // The skins are unlocked before the room is built, so it already shows coins as its best prize.
  UnlockPrizeSkins();
  ClearWithKeys();
  EXPECT_TRUE(Shown("ChestRoom/Panel/Prize/BestCoin"));
  OpenAllNine();
  const std::vector<int> shown = AllShown();
  // Exactly one chest shows 50, so the search below finds the best chest and no other.
  ASSERT_EQ(std::count(shown.begin(), shown.end(), 50), 1);
  const int best = static_cast<int>(std::find(shown.begin(), shown.end(), 50) - shown.begin());
  EXPECT_TRUE(BurstAt(best));
  for (const int value : shown) EXPECT_TRUE(value == 5 || value == 15 || value == 25 || value == 40 || value == 50) << value;
  EXPECT_EQ(UserData::IsUnlockedAllPrizeSkin(), 1);
  EXPECT_EQ(UserData::CharaSkinIdx(), 0);
}

// Normal play cannot reach it: a first visit with nothing left to win pays the second chest's
// coins instead of putting the starting skin on.
TEST_F(ChestRoomTest, AFirstVisitWithNoPrizeSkinLeftPaysTheSecondChestsCoins) {
  UnlockPrizeSkins();
  // Skin 5 is worn instead of the starting skin 0, so a wrong switch back to 0 would show.
  UserData::SetCharaSkinIdx(5);
  ClearWithKeys();
  Open(0);
  Open(1);
  EXPECT_GE(Shows(1), 5);
  EXPECT_EQ(UserData::Coins(), Shows(0) + Shows(1));
  EXPECT_EQ(UserData::CharaSkinIdx(), 5);
}

// The keys spent with no refill yet: the more-keys button after the coin effect (1.25 s), the
// leave button 2 s later; leaving or a failed video ends the visit and spends every key.
TEST_F(ChestRoomTest, TheMoreKeysOfferComesAfterTheCoinsAndEitherWayOutSpendsTheKeys) {
  for (const bool byFailedVideo : {false, true}) {
    SCOPED_TRACE(byFailedVideo);
    UserData::SetIsFirstTimeOpenChestRoom(0);
    ClearWithKeys();
    for (int i = 0; i < 3; ++i) Open(i);
    // The offer is due at 1.25 s: it must be missing after 1.15 s and present after 1.3 s.
    Advance(1.15);
    EXPECT_FALSE(Shown("ChestRoom/Panel/GetKey"));
    EXPECT_TRUE(Shown("ChestRoom/Panel/Keys"));
    Advance(0.15);
    EXPECT_TRUE(Shown("ChestRoom/Panel/GetKey"));
    EXPECT_FALSE(Shown("ChestRoom/Panel/Keys"));
    // This makes 3.2 s, just short of the 3.25 s at which the leave button is due; the next step
    // brings 3.4 s.
    Advance(1.9);
    EXPECT_FALSE(Shown("ChestRoom/Panel/NoThanks"));
    Advance(0.2);
    ASSERT_TRUE(Shown("ChestRoom/Panel/NoThanks"));
    if (byFailedVideo) {
      Channel().answer = Answer::Fail;
      TapOn("ChestRoom/Panel/GetKey");
    } else {
      TapOn("ChestRoom/Panel/NoThanks");
    }
    EXPECT_FALSE(Shown("ChestRoom/Panel/GetKey"));
    EXPECT_EQ(UserData::KeyCount(), 0);
    Advance(0.5);
    EXPECT_FALSE(Shown("ChestRoom"));
    // After a clear, leaving the room returns to the result, so no scene is loaded. A visit that
    // follows a skip ends in a reload instead.
    EXPECT_EQ(reloads, 0);
    engine::DestroyImmediate(screens);
    Channel().answer = Answer::Success;
  }
}

// Leaving the room, the clear goes on as it would have without it: the bar and the offer only
// while a special skin is still to be earned past the first offer.
TEST_F(ChestRoomTest, AfterTheRoomTheResultMakesTheSameChoiceAsWithoutIt) {
  const struct {
    int stageAfterClear;
    int allSpecialSkinsOwned;
    bool offer;
  } cases[] = {{2, 0, false}, {8, 1, false}, {8, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stageAfterClear);
    UserData::SetIsFirstTimeOpenChestRoom(0);
    UserData::SetIsUnlockedAllSpecialSkin(c.allSpecialSkinsOwned);
    UserData::SetKeyCount(3);
    // The clear adds one to the stage, so the run starts one stage lower.
    UserData::SetStage(c.stageAfterClear - 1);
    OpenScreens();
    Run()->GameStart();
    Run()->End(true, 0.0f);
    Advance(0.5);
    ASSERT_TRUE(Shown("ChestRoom"));
    for (int i = 0; i < 3; ++i) Open(i);
    // The wait covers the coin effect and the further 2 s before the leave button can be tapped.
    Advance(3.5);
    TapOn("ChestRoom/Panel/NoThanks");
    Advance(3.0);
    EXPECT_FALSE(Shown("ChestRoom"));
    EXPECT_EQ(Shown("SpecialSkin"), c.offer);
    EXPECT_EQ(Shown("Result/Group/GetCoin"), !c.offer);
    engine::DestroyImmediate(screens);
  }
}

TEST_F(ChestRoomTest, TapsThatHaveNothingToOpenDoNothingAndRapidRefillTapsPayOnce) {
  UserData::SetIsFirstTimeOpenChestRoom(0);
  ClearWithKeys();
  // Two taps in one frame and a third later hit the same chest, yet the count only falls from 3 to
  // 2.
  Open(0, 2);
  Open(0);
  EXPECT_EQ(UserData::KeyCount(), 2) << "an opened chest takes no second key";
  Open(1);
  Open(2);
  Open(5);
  EXPECT_EQ(Shows(5), kClosed) << "no key left";
  EXPECT_EQ(UserData::KeyCount(), 0);

  Advance(1.3);
  // The answer is held back so that more taps arrive while the video is still running; the success
  // is then given by hand.
  Channel().answer = Answer::Hold;
  TapOn("ChestRoom/Panel/GetKey", 2);
  TapOn("ChestRoom/Panel/GetKey");
  Channel().heldSuccess();
  AdvanceFrames(1);
  EXPECT_EQ(Channel().videosShown, 1);
  // One video brings three keys, however often the button was tapped.
  EXPECT_EQ(UserData::KeyCount(), 3);
  EXPECT_TRUE(Shown("ChestRoom/Panel/Keys"));
  for (int key = 0; key < 3; ++key) {
    EXPECT_EQ(On<engine::UISprite>("ChestRoom/Panel/Keys/Key" + std::to_string(key))->SpriteName(), "icon_key");
  }
  // This is longer than the 2 s between the refill button and the leave button, so one that was
  // still scheduled would have appeared by now.
  Advance(2.5);
  EXPECT_FALSE(Shown("ChestRoom/Panel/NoThanks")) << "the refill cancels the leave button still to come";

  for (int i = 3; i < 6; ++i) Open(i);
  Advance(3.5);
  TapOn("ChestRoom/Panel/NoThanks");
  Open(8);
  EXPECT_EQ(Shows(8), kClosed) << "the room is closing";
}

TEST_F(ChestRoomTest, AChestsPrizeIsStoredTogetherWithTheKeyItSpent) {
  auto recorder = std::make_unique<RecordingBackend>();
  // The reference is taken before ownership moves to Prefs; the object itself stays where it is,
  // so the reference can still be used to read the batches.
  RecordingBackend& store = *recorder;
  // The store is replaced before ClearWithKeys, so the profile values it sets also go into the new
  // store.
  engine::Prefs::Use(std::move(recorder));
  ClearWithKeys();
  Open(0);
  // Key and prize must land in one batch: if the game stopped between two separate writes, the
  // player could lose the key without the prize, or keep both.
  EXPECT_TRUE(store.WrittenWith("KEY_CAO_KHAY").contains("KEY_COIN_AMOUNT"));
  Open(1);
  const std::set<std::string> withSkin = store.WrittenWith("KEY_CAO_KHAY");
  // A skin needs two entries beside the key, one that unlocks it and one that puts it on, and all
  // three must be in the same batch.
  EXPECT_TRUE(withSkin.contains("KEY_CHARA_SKIN_IDX"));
  EXPECT_TRUE(withSkin.contains(ProfileKeys::SkinUnlockedKey(UserData::CharaSkinIdx())));
}

// The prize skins' model files, as paths inside the assets folder.
std::vector<std::filesystem::path> PrizeModelFiles() {
  std::vector<std::filesystem::path> files;
  for (int skin = kPrizeSkins.first; skin <= kPrizeSkins.last; ++skin) {
    files.push_back(Define::SkinPrefabPath(skin) + ".json");
  }
  return files;
}

TEST_F(ChestRoomTest, AMissingPrizeModelLeavesItsHoldersEmptyAndTheSkinIsStillGiven) {
  const testing_support::AssetsWithout assets(PrizeModelFiles());
  // The assets are switched before the screens are built, so the room finds no model when it looks
  // for one.
  UseAssets(assets.Root());
  ClearWithKeys();
  Open(0);
  Open(1);
  // Without the file neither holder gets a child, but the second chest of a first visit still
  // unlocks the skin and puts it on.
  EXPECT_EQ(Find("ChestRoom/Panel/Prize/Preview3D")->GetTransform().ChildCount(), 0u);
  EXPECT_EQ(Find("ChestRoom/Panel/Chests/BestSkin")->GetTransform().ChildCount(), 0u);
  const std::vector<int> won = UnlockedPrizeSkins();
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(UserData::CharaSkinIdx(), won[0]);
}

TEST_F(ChestRoomTest, ASkipWithThreeKeysOpensTheRoomAndLeavingItReloads) {
  UserData::SetKeyCount(3);
  UserData::SetStage(4);
  OpenScreens();
  Run()->GameStart();
  TapOn("Run/SkipButton");
  // The skip counts the stage before the room is left, so the move from 4 to 5 does not depend on
  // what happens in the room.
  EXPECT_EQ(UserData::Stage(), 5);
  ASSERT_TRUE(Shown("ChestRoom"));
  Advance(0.5);
  for (int i = 0; i < 3; ++i) Open(i);
  Advance(3.5);
  TapOn("ChestRoom/Panel/NoThanks");
  Advance(0.5);
  // There is no result to return to after a skip, so leaving the room loads the scene once.
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(UserData::KeyCount(), 0);
}

}  // namespace
}  // namespace game
