/*
 * Checks that the three key slots shown during a run follow the stored key count, both when a run
 * opens with keys already held and when keys are picked up on the way. The fixture reads the slots
 * into strings such as "100", so one comparison covers the whole row. Tests that need held keys
 * store the count before StartRun, which opens the screens, starts the run and steps one frame.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweenScale.h"
#include "meta/KeyManager.h"
#include "profile/UserData.h"

namespace game {
namespace {

class KeyBarTest : public ScreensFixture {
 protected:
  static std::string Key(int slot) { return "Run/KeyBar/Key" + std::to_string(slot); }
  // Which keys are lit ('1') and which pulse ('1'), left to right.
  std::string Lit() const {
    std::string lit;
    for (int slot = 0; slot < 3; ++slot) lit += On<engine::UISprite>(Key(slot))->SpriteName() == "icon_key" ? '1' : '0';
    return lit;
  }
  std::string Pulsing() const {
    std::string pulsing;
    for (int slot = 0; slot < 3; ++slot) pulsing += On<engine::UITweenScale>(Key(slot))->IsPlaying() ? '1' : '0';
    return pulsing;
  }
  KeyManager* Bar() const { return On<KeyManager>("Run/KeyBar"); }
  void StartRun() {
    OpenScreens();
    Run()->GameStart();
    AdvanceFrames(1);
  }
};

TEST_F(KeyBarTest, ThreeKeysHeldLightAndPulseAllThree) {
  UserData::SetKeyCount(3);
  StartRun();
  EXPECT_EQ(Lit(), "111");
  EXPECT_EQ(Pulsing(), "111");
  // With all three slots lit there is no empty one to aim at, and the position falls back to the
  // zero vector.
  EXPECT_EQ(Bar()->EmptyPos(), glm::vec3(0.0f));
}

TEST_F(KeyBarTest, APickedUpKeyFliesToTheFirstEmptySlotAndOnlyItPulses) {
  StartRun();
  EXPECT_EQ(Lit(), "000");
  EXPECT_EQ(Pulsing(), "000");
  // Taken from the layout, so the test holds wherever the slot is placed.
  const glm::vec3 slot = Find(Key(0))->GetTransform().LocalPosition();
  ASSERT_EQ(Bar()->EmptyPos(), slot);

  Run()->AddKey();
  Advance(0.5);
  EXPECT_TRUE(Shown("Run/KeyIcon"));
  EXPECT_EQ(UserData::KeyCount(), 0) << "the key counts once it has landed";
  Advance(0.75);
  engine::Object* icon = Find("Run/KeyBar/KeyIcon");
  ASSERT_NE(icon, nullptr) << "the icon flew into the bar";
  EXPECT_EQ(icon->GetTransform().LocalPosition(), slot);
  EXPECT_EQ(icon->GetTransform().LocalScale(), glm::vec3(0.0f));
  EXPECT_EQ(UserData::KeyCount(), 1);
  EXPECT_EQ(Bar()->TotalKey(), 1);
  EXPECT_EQ(Lit(), "100");
  EXPECT_EQ(Pulsing(), "100");
  EXPECT_EQ(Bar()->EmptyPos(), Find(Key(1))->GetTransform().LocalPosition());
}

TEST_F(KeyBarTest, TwoKeysLandingTogetherNeverHoldMoreThanThree) {
  UserData::SetKeyCount(2);
  StartRun();
  Run()->AddKey();
  // At 0.2 s the first key is still in the air and the count is still 2. Two landings would make 2
  // + 1 + 1 = 4, so the count has to stop at 3.
  Advance(0.2);
  Run()->AddKey();  // still two held: this one flies as well
  Advance(1.5);
  EXPECT_EQ(UserData::KeyCount(), 3);
  EXPECT_EQ(Lit(), "111");
}

}  // namespace
}  // namespace game
