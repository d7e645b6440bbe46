/*
 * Sets up what a run draws to and drives the per-frame work around it. Open builds the window and
 * device that the display mode asks for, and the constructor registers the session and its
 * renderer with the Application. From then on OnFrameStart brings in input, and OnFrameEnd counts
 * the cost, saves due shots and presents. Finish uses the device's last frame and the collected
 * totals, so it has to run while the session is still alive.
 */
#include "snackroll/DisplaySession.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/RealClock.h"
#include "engine/core/SteppingClock.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/PngFile.h"
#include "engine/scene/Application.h"
#include "engine/ui/PointerFeed.h"

namespace app {
namespace {

constexpr int kFailure = engine::Window::kFailureExitStatus;

DisplaySession::OpenResult Refuse(std::string error) { return {nullptr, std::move(error), kFailure}; }

}  // namespace

DisplaySession::OpenResult DisplaySession::Open(const CommandLine& line) {
  // Taken before any window or device work, so the start-up time printed by PrintStats includes
  // making them.
  const auto askedAt = std::chrono::steady_clock::now();
  const ScreenSize size = line.screen.value_or(ScreenSize{});
  if (line.display == DisplayMode::Headless) {
    if (!line.screenshot.empty() || line.screenshotEvery) {
      return Refuse("--headless draws nothing, so it cannot take screenshots; use --offscreen");
    }
    // This branch opens no window, so the screen size is set by hand for code that lays itself out
    // by it.
    engine::Screen::SetSize(size.width, size.height);
    return {std::unique_ptr<DisplaySession>(new DisplaySession(line, nullptr, engine::CreateNullRenderDevice(), askedAt)), {}};
  }
  auto opened = engine::Window::Open({size.width, size.height, line.display == DisplayMode::Offscreen});
  if (!opened.window) return Refuse(opened.error);
  const bool offscreen = line.display == DisplayMode::Offscreen;
  auto device = engine::CreateGlRenderDevice(offscreen ? engine::GlSurface::Offscreen : engine::GlSurface::Window);
  if (!device) return Refuse("The GL ES 3.0 render device could not be made on the '" + opened.window->DriverName() + "' driver");
  return {std::unique_ptr<DisplaySession>(new DisplaySession(line, std::move(opened.window), std::move(device), askedAt)), {}};
}

// The renderer's initialiser reads window_ and device_, which works because both are declared
// before renderer_ in the class. That order also destroys the renderer before the device it refers
// to, and the device before the window.
DisplaySession::DisplaySession(const CommandLine& line, std::unique_ptr<engine::Window> window,
                               std::unique_ptr<engine::RenderDevice> device,
                               std::chrono::steady_clock::time_point askedAt)
    : mode_(line.display),
      askedAt_(askedAt),
      screenshot_(line.screenshot),
      printStats_(line.stats),
      window_(std::move(window)),
      device_(std::move(device)),
      // Headless runs draw nothing, so gathering the scene each frame would only cost time.
      renderer_(window_ ? std::make_unique<engine::RenderSystem>(*device_) : nullptr) {
  if (renderer_) renderer_->SetRenderScale(line.renderScale);
  if (line.screenshotEvery) schedule_.emplace(line.screenshotEvery->seconds, line.screenshotEvery->folder);
  if (window_) {
    window_->FocusChanged.Add([](bool focused) { engine::Application::Focus(focused); });
    window_->PauseChanged.Add([](bool paused) { engine::Application::Pause(paused); });
    window_->Quit.Add([] { engine::Application::Quit(); });
  }
  // The input frame must turn before anything reads or injects pointer events, and the frame is
  // presented only after the render system has drawn it: this system first, the renderer next.
  engine::Application::AddSystem(*this);
  if (renderer_) engine::Application::AddSystem(*renderer_);
}

// Unregisters in the reverse of the order used by the constructor, before any member is destroyed,
// so the Application is not left with references to dead systems.
DisplaySession::~DisplaySession() {
  if (renderer_) engine::Application::RemoveSystem(*renderer_);
  engine::Application::RemoveSystem(*this);
}

std::unique_ptr<engine::Clock> DisplaySession::MakeClock() const {
  if (mode_ == DisplayMode::Window) return std::make_unique<engine::RealClock>();
  return std::make_unique<engine::SteppingClock>();
}

// The script is injected after the window's own events and before the feed, so scripted input
// reaches the UI in the same frame.
void DisplaySession::OnFrameStart() {
  engine::Input::NextFrame();
  if (window_) window_->PumpEvents();
  if (script_) script_->InjectFrame();
  engine::PointerFeed::Feed();
}

void DisplaySession::OnFrameEnd() {
  // Stands before the window test so that headless frames are counted too.
  CountStats();
  if (!window_) return;
  // The shot is read back before Present, while the frame just drawn is still the current one.
  TakeScheduledShot();
  window_->Present();
  if (!firstFrameShown_) firstFrameShown_ = std::chrono::steady_clock::now();
}

void DisplaySession::TakeScheduledShot() {
  if (!schedule_) return;
  if (const auto path = schedule_->Due(engine::Time::GameTimeExact())) {
    engine::PngFile::Write(device_->ReadLastFrame(), *path);
  }
}

void DisplaySession::CountStats() {
  const engine::RenderStats& stats = device_->LastFrameStats();
  ++frames_;
  drawCalls_ += stats.drawCalls;
  triangles_ += stats.triangles;
}

// The statistics are printed first, so they appear even when the screenshot then fails. With no
// screenshot asked for, the result is 0.
int DisplaySession::Finish() {
  if (printStats_) PrintStats();
  if (screenshot_.empty()) return 0;
  const engine::Image last = device_->ReadLastFrame();
  if (last.Empty()) {
    engine::Log::Error("No frame was drawn, so there is no screenshot for {}", screenshot_);
    return 1;
  }
  return engine::PngFile::Write(last, screenshot_) ? 0 : 1;
}

void DisplaySession::PrintStats() const {
  const engine::RenderStats& last = device_->LastFrameStats();
  // Counts at least one frame, so a run that ended before its first frame prints averages of 0
  // instead of dividing by zero.
  const double frames = static_cast<double>(std::max(1LL, frames_));
  engine::Log::Info("Render stats: {} frames, {:.1f} draw calls and {:.0f} triangles a frame on average; last frame {} draw calls ({} for the UI), {} triangles, {} objects",
                    frames_, static_cast<double>(drawCalls_) / frames, static_cast<double>(triangles_) / frames,
                    last.drawCalls, last.uiDrawCalls, last.triangles, last.objects);
  // Set only after a window has presented, so a headless run prints no start-up line.
  if (firstFrameShown_) {
    const std::chrono::duration<double, std::milli> startUp = *firstFrameShown_ - askedAt_;
    engine::Log::Info("Start-up: the first frame was shown {:.0f} ms after the display was opened", startUp.count());
  }
}

}  // namespace app
