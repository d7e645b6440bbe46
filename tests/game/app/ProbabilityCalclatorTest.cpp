/*
 * Checks percent rolls and weighted choices by repeating them many times and counting the
 * outcomes. Each random test sets its own seed first, so its counts are repeatable and do not
 * depend on test order.
 */
#include "app/ProbabilityCalclator.h"

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"

namespace game {
namespace {

int SuccessesIn(int rolls, float percent) {
  int successes = 0;
  for (int i = 0; i < rolls; ++i) successes += ProbabilityCalclator::DetectFromPercent(percent) ? 1 : 0;
  return successes;
}

// Values beyond 0 and 100 behave like the ends themselves, and a NaN percent counts as a failure.
TEST(ProbabilityCalclatorTest, PercentRollsAtTheEndsAreCertain) {
  engine::Random::Seed(1);
  EXPECT_EQ(SuccessesIn(2000, 0.0f), 0);
  EXPECT_EQ(SuccessesIn(2000, -5.0f), 0);
  EXPECT_EQ(SuccessesIn(2000, 100.0f), 2000);
  EXPECT_EQ(SuccessesIn(2000, 250.0f), 2000);
  EXPECT_FALSE(ProbabilityCalclator::DetectFromPercent(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_TRUE(ProbabilityCalclator::DetectFromPercent(100));
}

TEST(ProbabilityCalclatorTest, FractionalPercentsKeepTheirDecimals) {
  engine::Random::Seed(2);
  // A percent truncated to 12 or rounded to 13 would land far outside these bounds.
  const int successes = SuccessesIn(100000, 12.5f);
  EXPECT_GT(successes, 12200);
  EXPECT_LT(successes, 12800);
  // 0.7% should give about 700; cut to a whole percent it would give 0, and rounded up about 1000.
  const int tiny = SuccessesIn(100000, 0.7f);
  EXPECT_GT(tiny, 600);
  EXPECT_LT(tiny, 800);
}

TEST(ProbabilityCalclatorTest, WeightedChoices) {
  engine::Random::Seed(3);
  for (int i = 0; i < 500; ++i) {
    // A is listed first but weighs 0, so it must not be drawn.
    EXPECT_EQ(ProbabilityCalclator::DetermineFromDict(std::vector<std::pair<char, int>>{{'A', 0}, {'B', 5}}), 'B');
  }
  int firsts = 0;
  for (int i = 0; i < 10000; ++i) {
    // Key 1 holds 1 of a total weight of 4, so about 2500 of 10000 draws should return it.
    firsts += ProbabilityCalclator::DetermineFromDict(std::vector<std::pair<int, float>>{{1, 1.0f}, {2, 3.0f}}) == 1;
  }
  EXPECT_GT(firsts, 2300);
  EXPECT_LT(firsts, 2700);
}

// Zero total weight still returns a key, with one log entry, but an empty list has no key to fall
// back on and throws.
TEST(ProbabilityCalclatorTest, NoChoiceLogsAndFallsBackToTheFirstKey) {
  engine::LogCapture log;
  EXPECT_EQ(ProbabilityCalclator::DetermineFromDict(std::vector<std::pair<std::string, int>>{{"A", 0}, {"B", 0}}), "A");
  EXPECT_EQ(log.Count("抽選ができませんでした"), 1);
  EXPECT_THROW(ProbabilityCalclator::DetermineFromDict(std::vector<std::pair<int, int>>{}), std::invalid_argument);
}

}  // namespace
}  // namespace game
