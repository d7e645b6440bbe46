#pragma once
#include "engine/scene/Component.h"
#include "run/RunScreens.h"

namespace game {

// The run's gem counter: writes the count into the first label of its group, and leaves the
// screen when the run ends, as the result screen opens over it.
class GemCounterLabel : public engine::Component, public CounterLabel {
 public:
  void Start() override;
  void SetText(const std::string& text) override;
};

}  // namespace game
