/*
 * Sets the fixed part of this upgrade, a rise of 0.1 per purchase and the names passed on for
 * clicks and videos, while the overrides that read the profile live in the source file.
 */
#pragma once
#include "meta/TitleStatusButton.h"

namespace game {

// The multiplier upgrade: every goal plate pays more.
class TitleButtonGoalScore : public TitleStatusButton {
 protected:
  float Value() const override;
  void SetValue(float value) const override;
  float Step() const override { return 0.1f; }
  int LevelIndex() const override;
  std::string LevelLabel() const override;
  bool IsMax() const override;
  bool CanBuy() const override;
  std::string ClickPosition() const override { return "Multiple"; }
  std::string VideoPlacement() const override { return "MultipleUp"; }
  void ReportUpgrade(int newLevel) const override;
};

}  // namespace game
