/*
 * Describes an upgrade that adds 0.25 seconds per purchase. ReportUpgrade is not overridden, so
 * the base's empty version runs and an upgrade here sends no level report.
 */
#pragma once
#include "meta/TitleStatusButton.h"

namespace game {

// The item upgrade: magnet and rampage last longer.
class TitleButtonItemTime : public TitleStatusButton {
 protected:
  float Value() const override;
  void SetValue(float value) const override;
  float Step() const override { return 0.25f; }
  int LevelIndex() const override;
  std::string LevelLabel() const override;
  bool IsMax() const override;
  bool CanBuy() const override;
  std::string ClickPosition() const override { return "Enhancement"; }
  std::string VideoPlacement() const override { return "EnhancementUp"; }
};

}  // namespace game
