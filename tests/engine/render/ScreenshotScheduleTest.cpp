/*
 * Feeds game times to ScreenshotSchedule and checks when it hands out a numbered path.
 */
#include <gtest/gtest.h>

#include "engine/render/ScreenshotSchedule.h"

namespace {

TEST(ScreenshotScheduleTest, OneShotPerIntervalOfGameTime) {
  engine::ScreenshotSchedule schedule(0.5, "shots");
  std::vector<std::string> written;
  // Ninety frames of 1/60 s reach 1.5 s, so the marks at 0.5, 1.0 and 1.5 give three paths.
  for (int frame = 1; frame <= 90; ++frame) {
    if (auto path = schedule.Due(frame / 60.0)) written.push_back(*path);
  }
  EXPECT_EQ(written, (std::vector<std::string>{"shots/frame_0001.png", "shots/frame_0002.png", "shots/frame_0003.png"}));
}

TEST(ScreenshotScheduleTest, FrameThatSkipsSeveralIntervalsTakesOneShot) {
  engine::ScreenshotSchedule schedule(1.0, "out");
  EXPECT_FALSE(schedule.Due(0.5));
  EXPECT_TRUE(schedule.Due(3.2));
  EXPECT_FALSE(schedule.Due(3.9));
  // Numbers count shots taken, not intervals passed.
  EXPECT_EQ(schedule.Due(4.0), "out/frame_0002.png");
}

}  // namespace
