/*
 * Feeds pointer events into the static Input state and checks what the mouse and touch queries
 * answer. "Down" and "up" hold for the frame in which they happen, and NextFrame clears them,
 * while "held" lasts from press to release. The fixture resets the state on both sides of each
 * test so no press leaks into the next.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

namespace {

using engine::Input;

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressHoldReleaseAcrossFrames) {
  Input::NextFrame();
  Input::PointerDown({10.0f, 20.0f});
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::TouchCount(), 1);

  Input::NextFrame();
  Input::PointerMove({30.0f, 40.0f});
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), glm::vec3(30.0f, 40.0f, 0.0f));

  Input::NextFrame();
  Input::PointerUp({31.0f, 41.0f});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  // The touch count follows the pointer: 1 while it is pressed, 0 from the frame of its release.
  EXPECT_EQ(Input::TouchCount(), 0);

  Input::NextFrame();
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, TapWithinOneFrameCountsAsDownAndUp) {
  Input::PointerDown({1.0f, 1.0f});
  Input::PointerUp({1.0f, 1.0f});
  // Press and release are recorded separately, so a tap shorter than a frame is still seen even
  // though the button is no longer held.
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, RepeatedOrUnknownButtonEventsAreIgnored) {
  Input::PointerDown({1.0f, 1.0f});
  Input::NextFrame();
  Input::PointerDown({2.0f, 2.0f});  // a second finger or a repeated press is not a new press
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  Input::PointerUp({0.0f, 0.0f}, 7);
  Input::PointerDown({0.0f, 0.0f}, -1);
  EXPECT_FALSE(Input::GetMouseButton(7));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
  // The release of unknown button 7 must not end the press of button 0.
  EXPECT_TRUE(Input::GetMouseButton(0));
}

}  // namespace
