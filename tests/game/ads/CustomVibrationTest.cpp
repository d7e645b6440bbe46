/*
 * Checks that the player's vibration setting gates both vibration calls, using the haptics count
 * and the log as witnesses.
 */
#include "ads/CustomVibration.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Haptics.h"
#include "profile/UserData.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

class CustomVibrationTest : public support::FreshProfile {
 protected:
  // The count is static and would otherwise carry over from an earlier test.
  CustomVibrationTest() { engine::Haptics::ResetCount(); }
};

TEST_F(CustomVibrationTest, VibratesOnlyWhenThePlayerAllowsIt) {
  engine::LogCapture log;
  CustomVibration::Do(EVibrationType::Success);
  CustomVibration::Vibrate();
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(engine::Haptics::VibrationCount(), 1);

  UserData::SetIsVibrate(false);
  CustomVibration::Do(EVibrationType::Failed);
  CustomVibration::Vibrate();
  EXPECT_EQ(log.Count("NO VIBRATE !!!"), 1);
  // Still 1, so neither call made after the setting was switched off reached the device.
  EXPECT_EQ(engine::Haptics::VibrationCount(), 1);
}

}  // namespace
}  // namespace game
