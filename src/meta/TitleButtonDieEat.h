/*
 * Describes an upgrade whose step is negative: a purchase in the base adds -0.05 to the value, so
 * 1.0 becomes 0.95, and the overrides count levels and test the limit downwards.
 */
#pragma once
#include "meta/TitleStatusButton.h"

namespace game {

// The power upgrade: the ball shrinks more slowly.
class TitleButtonDieEat : public TitleStatusButton {
 protected:
  float Value() const override;
  void SetValue(float value) const override;
  float Step() const override { return -0.05f; }
  int LevelIndex() const override;
  std::string LevelLabel() const override;
  bool IsMax() const override;
  bool CanBuy() const override;
  std::string ClickPosition() const override { return "Figure"; }
  std::string VideoPlacement() const override { return "FigureUp"; }
  void ReportUpgrade(int newLevel) const override;
};

}  // namespace game
