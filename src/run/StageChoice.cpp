/*
 * Works out which stage to build from the profile's counters. FromProfile gathers them and Choose
 * does the arithmetic on that copy alone, so it can be run with any Progress.
 */
#include "run/StageChoice.h"

#include "app/Define.h"
#include "profile/ClampedInt.h"
#include "profile/UserData.h"

namespace game {

StageChoice StageChooser::Choose(const Progress& progress) {
  StageChoice choice;
  // The bonus count is taken off so that bonus stages use up no regular ones: stage 7 with a count
  // of 1 gives 6.
  choice.number = Wrap(ClampedInt::Subtract(progress.stage, progress.countStageBonus), Define::TOTAL_STAGE);
  if (progress.stage == progress.stageShowBonus) {
    choice.isBonusStage = true;
    choice.number = Wrap(ClampedInt::Add(progress.countStageBonus, 1), Define::TOTAL_STAGE_BONUS) + 100;
  }
  if (progress.isStageJump == 1) {
    choice.number = Wrap(ClampedInt::Add(progress.countStageJump, 1), Define::TOTAL_STAGE_JUMP) + Define::TOTAL_STAGE;
  }
  return choice;
}

StageChooser::Progress StageChooser::FromProfile() {
  return {UserData::Stage(), UserData::StageShowBonus(), UserData::CountStageBonus(), UserData::IsStageJump(),
          UserData::CountStageJump()};
}

// Remainder 0 stands for the last stage: with a count of 40, 40 stays 40 and 41 gives 1.
int StageChooser::Wrap(int value, int count) {
  const int remainder = value % count;
  return remainder == 0 ? count : remainder;
}

}  // namespace game
