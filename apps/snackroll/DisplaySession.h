#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenshotSchedule.h"
#include "snackroll/CommandLine.h"
#include "snackroll/InputScriptPlayer.h"

namespace app {

// What the program shows: a window (real clock), an offscreen surface or nothing (headless;
// both on the stepping clock). While open it is registered with the Application and, each
// frame, starts the input frame and pumps the window's events (focus, pause and close become
// Application::Focus, Pause and Quit), feeds the pointer to the UI and the immediate-mode GUI
// (engine::PointerFeed; the --script lines and input injected into engine::Input before this
// frame start reach them too), renders the scene and the UI (not when headless), presents, and takes the shots of
// --screenshot-every. Finish writes --screenshot and prints --stats.
class DisplaySession final : public engine::EngineSystem {
 public:
  struct OpenResult {
    std::unique_ptr<DisplaySession> session;
    std::string error;  // one line, empty on success
    int exitStatus = 0;  // the program's status when there is no session
  };
  static OpenResult Open(const CommandLine& line);
  ~DisplaySession() override;

  std::unique_ptr<engine::Clock> MakeClock() const;
  // After the last frame. Returns the program's exit status: 0, or 1 when the screenshot could
  // not be written.
  int Finish();

  engine::Window* GetWindow() { return window_.get(); }
  // The scene renderer; none when headless.
  engine::RenderSystem* Renderer() { return renderer_.get(); }
  // Plays the lines inside each input frame from the next frame on.
  void PlayScript(std::vector<ScriptLine> lines) { script_.emplace(std::move(lines)); }
  const InputScriptPlayer* Script() const { return script_ ? &*script_ : nullptr; }

  void OnFrameStart() override;
  void OnFrameEnd() override;

 private:
  DisplaySession(const CommandLine& line, std::unique_ptr<engine::Window> window,
                 std::unique_ptr<engine::RenderDevice> device, std::chrono::steady_clock::time_point askedAt);
  void TakeScheduledShot();
  void CountStats();
  void PrintStats() const;

  DisplayMode mode_;
  // From asking for the display to showing the first frame: the wait a player sees at start-up.
  std::chrono::steady_clock::time_point askedAt_;
  std::optional<std::chrono::steady_clock::time_point> firstFrameShown_;
  std::string screenshot_;
  std::optional<engine::ScreenshotSchedule> schedule_;
  bool printStats_ = false;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::RenderDevice> device_;
  std::unique_ptr<engine::RenderSystem> renderer_;
  std::optional<InputScriptPlayer> script_;
  long long frames_ = 0;
  long long drawCalls_ = 0;
  long long triangles_ = 0;
};

}  // namespace app
