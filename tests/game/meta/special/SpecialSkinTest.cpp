/*
 * Plays the special skin's way through the result screen: the bar that fills over several clears,
 * the offer that a full bar opens, and what follows when the player declines or watches a video.
 * ClearInto sets the profile and ends a run as cleared, then the tests step time from one stage of
 * the animation to the next. Two shorter ways into the offer are covered as well, the second
 * stage's clear and a skip during the run.
 */
#include <gtest/gtest.h>

#include "../ScreensFixture.h"
#include "engine/ui/UILayers.h"
#include "engine/ui/UISprite.h"
#include "profile/UserData.h"

namespace game {
namespace {

using Answer = testing_support::VideoChannelState::Answer;

constexpr int kTarget = 12;

class SpecialSkinTest : public ScreensFixture {
 protected:
  // A clear of the stage before this one; the result screen opens at once.
  void ClearInto(int stage) {
    // ClearInto(8) starts on stage 7, so that the clear itself leads into stage 8.
    UserData::SetStage(stage - 1);
    UserData::SetNextTargetSpecialSkinIdx(kTarget);
    OpenScreens();
    Run()->GameStart();
    Run()->End(true, 0.0f);
    AdvanceFrames(1);
  }
  float Fill() const { return On<engine::UISprite>("Result/SpecialBar/Frame/Fill")->FillAmount(); }
  // The skin's model stands in the holder on the UI model layer.
  bool ModelIn(const std::string& holder) const {
    const engine::Transform& at = Find(holder)->GetTransform();
    // Exactly one child, so a second model left in the holder fails too.
    return at.ChildCount() == 1 && at.GetChild(0).GetObject().Layer() == engine::UI_3_D;
  }
  static void UnlockSpecialSkinsBut(int locked) {
    // Writes all nine special skins, which also locks the named one if it was unlocked before.
    for (int skin = 9; skin <= 17; ++skin) UserData::SetSkinUnlocked(skin, skin != locked);
  }
};

// The bar shows 1.25 s into the result, fills from 0.25 s after it for 0.5 s and decides at 0.85 s.
TEST_F(SpecialSkinTest, TheBarFillsItsRowOfTheCycleAndOnlyTheFullRowOpensTheOffer) {
  // Stages 8 and 13 expect the same fill, so the cycle is five clears long: 4 begins it, 6 is its
  // middle and 8 completes it.
  const struct {
    int stage;
    float from;
    float to;
    bool offer;
  } cases[] = {{4, 0.0f, 0.175f, false}, {6, 0.335f, 0.495f, false}, {8, 0.655f, 1.0f, true}, {13, 0.655f, 1.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    ClearInto(c.stage);
    // At 1.3 s the bar is on show but does not fill until 1.5 s, so it still has its starting
    // value.
    Advance(1.3);
    ASSERT_TRUE(Shown("Result/SpecialBar"));
    EXPECT_TRUE(ModelIn("Result/SpecialBar/Badge/Preview3D"));
    EXPECT_NEAR(Fill(), c.from, 1e-4);
    // Now at 2.05 s, between the end of the fill at 2.0 s and the decision at 2.1 s.
    Advance(0.75);
    EXPECT_NEAR(Fill(), c.to, 1e-4);
    EXPECT_FALSE(Shown("SpecialSkin"));
    Advance(0.4);
    EXPECT_EQ(Shown("SpecialSkin"), c.offer);
    EXPECT_EQ(Find("Result/SpecialBar")->GetTransform().LocalScale().x == 0.0f, c.offer) << "the full bar shrinks away";
    Advance(0.8);
    EXPECT_EQ(Shown("Result/Group/GetCoin"), !c.offer) << "a bar short of full leads to the short result";
    // Each case opens its own screens, so the old ones have to go first.
    engine::DestroyImmediate(screens);
  }
}

TEST_F(SpecialSkinTest, DecliningLeavesTheSkinLockedAndGoesOnToTheShortResult) {
  ClearInto(8);
  Advance(2.5);
  ASSERT_TRUE(Shown("SpecialSkin"));
  EXPECT_TRUE(ModelIn("SpecialSkin/Panel/Stage/Preview3D"));
  EXPECT_FALSE(Shown("SpecialSkin/Panel/Use"));
  // The Use button comes in between 2.5 s and 3.5 s, and the refusal only after that.
  Advance(1.0);
  EXPECT_TRUE(Shown("SpecialSkin/Panel/Use"));
  EXPECT_FALSE(Shown("SpecialSkin/Panel/NoThanks"));
  Advance(2.0);
  ASSERT_TRUE(Shown("SpecialSkin/Panel/NoThanks"));
  TapOn("SpecialSkin/Panel/NoThanks");
  EXPECT_FALSE(Shown("SpecialSkin/Panel/Use"));
  Advance(1.2);
  EXPECT_FALSE(Shown("SpecialSkin"));
  EXPECT_TRUE(Shown("Result/Group/GetCoin"));
  EXPECT_FALSE(UserData::IsSkinUnlocked(kTarget));
  EXPECT_EQ(UserData::CharaSkinIdx(), 0);
  EXPECT_EQ(UserData::NextTargetSpecialSkinIdx(), kTarget);
  EXPECT_EQ(reloads, 0);
}

// The last locked special skin, taken for a video after a failed one: worn at once, the whole set
// marked owned, and no bar after the next clears.
TEST_F(SpecialSkinTest, UseForAVideoWearsTheSkinAndTheLastOneEndsTheBar) {
  UnlockSpecialSkinsBut(kTarget);
  ClearInto(8);
  Advance(3.5);
  Channel().answer = Answer::Fail;
  TapOn("SpecialSkin/Panel/Use");
  EXPECT_TRUE(Shown("SpecialSkin/Panel/Use")) << "a failed video leaves the offer open";
  EXPECT_FALSE(UserData::IsSkinUnlocked(kTarget));

  // Holding the answer keeps the video pending, so the taps in this frame and the later one all
  // arrive before it is decided.
  Channel().answer = Answer::Hold;
  TapOn("SpecialSkin/Panel/Use", 2);
  TapOn("SpecialSkin/Panel/Use");
  Channel().heldSuccess();
  AdvanceFrames(1);
  // One for the failed video and one for all the taps on the held one.
  EXPECT_EQ(Channel().videosShown, 2) << "rapid taps ask for one video";
  EXPECT_TRUE(UserData::IsSkinUnlocked(kTarget));
  EXPECT_EQ(UserData::CharaSkinIdx(), kTarget);
  EXPECT_EQ(UserData::IsUnlockedAllSpecialSkin(), 1);
  Advance(1.2);
  EXPECT_TRUE(Shown("Result/Group/GetCoin"));

  engine::DestroyImmediate(screens);
  // Stage 13 would fill the bar and open the offer again, so their absence comes from the
  // completed set.
  ClearInto(13);
  Advance(3.0);
  EXPECT_FALSE(Shown("Result/SpecialBar"));
  EXPECT_FALSE(Shown("SpecialSkin"));
  EXPECT_TRUE(Shown("Result/Group/GetCoin"));
}

TEST_F(SpecialSkinTest, TheSecondStagesClearOffersTheFirstSkinThenTheFullResult) {
  ClearInto(3);
  EXPECT_TRUE(Shown("SpecialSkin"));
  EXPECT_FALSE(Shown("Result/Group"));
  Advance(3.2);
  TapOn("SpecialSkin/Panel/NoThanks");
  Advance(0.5);
  EXPECT_FALSE(Shown("SpecialSkin"));
  // The full result takes longer than the short one: its coin button is still missing after 0.5 s
  // and there by 2 s.
  EXPECT_FALSE(Shown("Result/Group/GetCoin"));
  Advance(1.5);
  EXPECT_TRUE(Shown("Result/Group/GetCoin"));
}

TEST_F(SpecialSkinTest, ASkipIntoTheOfferStopsTheRunAndClosingItReloads) {
  UserData::SetStage(7);
  UserData::SetNextTargetSpecialSkinIdx(kTarget);
  OpenScreens();
  Run()->GameStart();
  TapOn("Run/SkipButton");
  EXPECT_EQ(UserData::Stage(), 8);
  EXPECT_TRUE(Shown("SpecialSkin"));
  EXPECT_NE(Run()->state, GameManager::State::Playing);
  Advance(3.2);
  TapOn("SpecialSkin/Panel/NoThanks");
  // The reload waits for the offer to finish closing, so it must not have happened right after the
  // tap.
  EXPECT_EQ(reloads, 0);
  EXPECT_FALSE(Shown("Result")) << "a skip has no result to go back to";
  Advance(0.5);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(UserData::Stage(), 8);
}

}  // namespace
}  // namespace game
