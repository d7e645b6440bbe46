/*
 * Checks which report key a count of finished bonus stages produces, writing the count to the
 * profile and reading the key back through BonusKey.
 */
#include "ads/AnalyticsReports.h"

#include <gtest/gtest.h>

#include "profile/UserData.h"
#include "support/FreshProfile.h"

namespace game {
namespace {

class AnalyticsReportsTest : public support::FreshProfile {};

TEST_F(AnalyticsReportsTest, BonusReportsStopAfterTheFourthBonusStage) {
  // Both named rows fit 5 * (finished + 1): 0 gives 5 and 3 gives 20. From 4 on there is no key.
  const std::pair<int, const char*> rows[] = {{0, "BonusImpAfter5"}, {3, "BonusImpAfter20"}, {4, nullptr}, {9, nullptr}};
  for (const auto& [finished, expected] : rows) {
    UserData::SetCountStageBonus(finished);
    const auto key = AnalyticsReports::BonusKey("BonusImpAfter");
    if (expected == nullptr) {
      EXPECT_FALSE(key.has_value()) << finished;
    } else {
      EXPECT_EQ(key.value_or(""), expected) << finished;
    }
  }
}

}  // namespace
}  // namespace game
