/*
 * Feeds script lines into the engine's input, frame by frame. InjectFrame walks lines_ from next_
 * and runs the due ones through Perform; a line that returns false holds back everything after it,
 * so file order is kept. A widget tap spans two frames, with pendingUp_ carrying the release point
 * across, and waitingSince_ marks when the current tap began to wait. Done covers both the end of
 * the lines and an owed release.
 */
#include "snackroll/InputScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Application.h"
#include "engine/ui/UISystem.h"
#include "snackroll/WidgetPath.h"

namespace app {
namespace {

// Game time accumulates 1/60 s steps; a line due "now" must not slip a frame on rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

void InputScriptPlayer::InjectFrame() {
  if (Done()) return;
  const double now = engine::Time::GameTimeExact();
  if (pendingUp_) {
    engine::Input::PointerUp(*pendingUp_);
    pendingUp_.reset();
  } else {
    while (next_ < lines_.size()) {
      const ScriptLine& line = lines_[next_];
      if (line.time && now + kTimeTolerance < *line.time) break;
      // Must break before the increment: after a failure next_ is already at the end, and one step
      // more would keep Done false for good.
      if (!Perform(line, now)) break;
      ++next_;
      if (pendingUp_) break;  // a tap's release belongs to the next frame
    }
  }
  // Reached once per script, as the check at the top returns early from then on, so doneAt_ keeps
  // the finishing frame's time.
  if (Done()) doneAt_ = now;
}

bool InputScriptPlayer::Perform(const ScriptLine& line, double now) {
  switch (line.action) {
    case ScriptAction::Down:
      engine::Input::PointerDown(line.position);
      return true;
    case ScriptAction::Move:
      engine::Input::PointerMove(line.position);
      return true;
    case ScriptAction::Up:
      engine::Input::PointerUp(line.position);
      return true;
    case ScriptAction::TapWidget:
      return TapWidget(line, now);
    case ScriptAction::Focus:
      engine::Log::Info("Script line {}: focus {}", line.number, line.focused ? "gained" : "lost");
      engine::Application::Focus(line.focused);
      return true;
  }
  return true;
}

bool InputScriptPlayer::TapWidget(const ScriptLine& line, double now) {
  const engine::UIWidget* widget = WidgetPath::Find(line.widgetPath);
  // Under a full-screen advert (the application paused) no widget of the game is visible.
  const bool visible = widget != nullptr && widget->Visible() && !engine::Application::IsPaused();
  const bool ready = widget != nullptr && (line.time || visible);
  const std::optional<engine::UIRect> rect = ready ? engine::UISystem::ScreenRectOf(*widget) : std::nullopt;
  if (!rect) {
    if (!waitingSince_) waitingSince_ = now;
    // A wait that began at 10 s fails on the first frame past 70 s. A widget without a screen
    // rectangle counts as waiting too.
    if (now - *waitingSince_ > kWidgetWaitSeconds) {
      Fail(line, line.time ? "is not there" : "is not visible");
    }
    return false;
  }
  waitingSince_.reset();
  const glm::vec2 centre = rect->Center();
  engine::Log::Info("Script line {}: tap {} at ({:.0f}, {:.0f})", line.number, line.widgetPath, centre.x, centre.y);
  engine::Input::PointerDown(centre);
  pendingUp_ = centre;
  return true;
}

void InputScriptPlayer::Fail(const ScriptLine& line, const char* why) {
  engine::Log::Error("Script line {}: the widget {} {} after {:.0f} s of game time; the script stops",
                     line.number, line.widgetPath, why, kWidgetWaitSeconds);
  failed_ = true;
  waitingSince_.reset();
  next_ = lines_.size();
}

}  // namespace app
