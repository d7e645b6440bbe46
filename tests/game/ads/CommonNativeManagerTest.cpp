/*
 * Pins down what the native manager does here: an analytic report becomes one log line, and the
 * store and review calls leave no trace in the log.
 */
#include <gtest/gtest.h>

#include "ads/CommonNativeManager.h"
#include "engine/core/LogCapture.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

class CommonNativeManagerTest : public testing_support::EngineFixture {};

TEST_F(CommonNativeManagerTest, ReportsAreOneLogLineAndTheServicesDoNothing) {
  auto* manager = engine::Object::Create("NativeManager")->AddComponent<CommonNativeManager>();
  // Capturing starts after the component exists, so nothing logged while creating it can upset the
  // count of one.
  engine::LogCapture log;
  manager->ReportAnalytic("GamePlayCount");
  manager->ShowAppStoreInApp("123");
  manager->ShowReviewPopUp();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "Report Analytic: GamePlayCount");
}

}  // namespace
}  // namespace game
