/*
 * Feeds a player's progress to StageChooser::Choose and checks the stage number and the bonus flag
 * it returns. In these cases ordinary stages run from 1 to 40, jump stages start at 41 and bonus
 * stages at 101.
 */
#include "run/StageChoice.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct StageCase {
  const char* what;
  StageChooser::Progress progress;
  int number;
  bool isBonus;
};

class StageChoiceTest : public testing::TestWithParam<StageCase> {};

TEST_P(StageChoiceTest, PicksTheStageNumber) {
  const StageChoice choice = StageChooser::Choose(GetParam().progress);
  EXPECT_EQ(choice.number, GetParam().number);
  // Checked apart from the number, because a jump can replace an offered bonus: the number is then
  // 43 while the flag stays true.
  EXPECT_EQ(choice.isBonusStage, GetParam().isBonus);
}

// Progress fields: stage, stageShowBonus, countStageBonus, isStageJump, countStageJump.
INSTANTIATE_TEST_SUITE_P(
    Rotation, StageChoiceTest,
    testing::Values(StageCase{"first", {1, 6, 0, 0, 0}, 1, false},
                    StageCase{"wraps to forty, not zero", {41, 46, 1, 0, 0}, 40, false},
                    StageCase{"then starts over", {42, 46, 1, 0, 0}, 1, false},
                    StageCase{"fourth bonus", {21, 21, 3, 0, 0}, 104, true},
                    StageCase{"bonus table wraps", {26, 26, 4, 0, 0}, 101, true},
                    StageCase{"jump after a bonus", {7, 11, 1, 1, 0}, 41, false},
                    StageCase{"jump table wraps", {40, 41, 6, 1, 5}, 46, false},
                    StageCase{"jump replaces an offered bonus", {11, 11, 1, 1, 2}, 43, true}),
    [](const testing::TestParamInfo<StageCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "fourth
      // bonus" becomes "fourth_bonus".
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace game
