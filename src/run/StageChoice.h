#pragma once

namespace game {

// The stage a fresh run builds, from the profile's stage counters.
struct StageChoice {
  int number = 1;
  bool isBonusStage = false;
};

class StageChooser {
 public:
  struct Progress {
    int stage = 1;
    int stageShowBonus = 6;
    int countStageBonus = 0;
    int isStageJump = 0;
    int countStageJump = 0;
  };

  // Regular stages rotate through 1..40; the offered bonus stage is 101..104; a pending jump
  // stage (41..46) replaces either, the bonus flag staying as the offer set it.
  static StageChoice Choose(const Progress& progress);
  static Progress FromProfile();

 private:
  // 1..count, the way the stage tables wrap.
  static int Wrap(int value, int count);
};

}  // namespace game
