#pragma once
#include "engine/scene/Component.h"

namespace game {

// The publisher's frame-rate display: frames per second of real time, refreshed twice a second,
// in the top-left corner.
class TumblyFpsDisplay : public engine::Component {
 public:
  static constexpr float kRefreshSeconds = 0.5f;

  void Update() override;
  void OnGUI() override;
  int FramesPerSecond() const { return shown_; }

 private:
  int frames_ = 0;
  float elapsed_ = 0.0f;
  int shown_ = 0;
};

}  // namespace game
