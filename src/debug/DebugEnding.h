#pragma once
#include "debug/DebugButton.h"

namespace game {

// Ends the run in progress with the outcome set on it, one second later.
class DebugEnding : public DebugButton {
 public:
  static constexpr float kDelaySeconds = 1.0f;

  void Visit(engine::FieldVisitor& visitor) override;
  void OnClick() override;

  bool IsClear = true;
};

}  // namespace game
