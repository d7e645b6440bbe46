#pragma once
#include "debug/DebugButton.h"

namespace game {

// Base of the developer buttons that step one profile value and rebuild the game: a tap adds the
// step, past the most goes back to the restart value, and the label shows the value.
class DebugValueSwitch : public DebugButton {
 public:
  struct Steps {
    const char* label;  // "DieEat" shows as "DieEat x1.25"
    int decimals;
    float step;
    float most;
    float restart;
    float (*get)();
    void (*set)(float value);
  };

  void Awake() override;
  void OnClick() override;

 protected:
  virtual const Steps& Stepping() const = 0;
};

}  // namespace game
