/*
 * Counts frames against unscaled time in Update and draws the last finished figure in OnGUI, 0
 * until the first.
 */
#include "ads/TumblyFpsDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ImmediateGui.h"

namespace game {

REGISTER_COMPONENT(TumblyFpsDisplay);

void TumblyFpsDisplay::Update() {
  ++frames_;
  elapsed_ += engine::Time::UnscaledDeltaTime();
  if (elapsed_ < kRefreshSeconds) return;
  // Divides by the time really elapsed: 31 frames in 0.52 s show 60.
  shown_ = static_cast<int>(std::lround(frames_ / elapsed_));
  frames_ = 0;
  elapsed_ = 0.0f;
}

void TumblyFpsDisplay::OnGUI() {
  engine::GuiStyle style;
  style.fontSize = 20;
  engine::ImmediateGui::Label({10.0f, 10.0f, 160.0f, 30.0f}, "FPS " + std::to_string(shown_), style);
}

}  // namespace game
