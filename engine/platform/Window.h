#pragma once
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.h"

namespace engine {

struct WindowSettings {
  int width = 540;
  int height = 960;
  // SDL's offscreen driver with EGL: frames render with no display at all.
  bool offscreen = false;
  std::string title{};  // empty: the application's name (AppIdentity)
};

// The application's window (or offscreen surface) with its GL ES 3.0 context. It feeds Input,
// keeps Screen's size current and turns window events into the application's notifications.
class Window {
 public:
  // Whatever stops a window from opening makes the program exit with this status.
  static constexpr int kFailureExitStatus = 2;

  struct OpenResult {
    std::unique_ptr<Window> window;
    std::string error;  // one line naming the driver tried; empty on success
  };
  static OpenResult Open(const WindowSettings& settings);

  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles every pending event; call once a frame after Input::NextFrame.
  void PumpEvents();
  // Shows the frame drawn into the context.
  void Present();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& DriverName() const { return driver_; }
  bool QuitRequested() const { return quitRequested_; }

  // True when focus is gained; false when it is lost, the window is minimised or the app goes to
  // the background, once however many of those come together.
  Event<bool> FocusChanged;
  Event<bool> PauseChanged;  // true when minimised or sent to the background, false when back
  Event<> Quit;              // the close button or the system asked the game to end

 // The SDL window and context; defined with the SDL seam.
  struct Handles;

 private:
  Window(std::unique_ptr<Handles> handles, std::string driver);
  void HandleEvent(const void* event);
  void UpdateSize();
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  // The pointer's drawable pixels from the bottom, from the mouse's window units or from drawable
  // pixels (a finger's), both measured from the top.
  glm::vec2 ToPointer(float x, float yFromTop) const { return FromDrawable(x * pixelsPerUnit_, yFromTop * pixelsPerUnit_); }
  glm::vec2 FromDrawable(float x, float yFromTop) const;

  std::unique_ptr<Handles> handles_;
  std::string driver_;
  int width_ = 0;  // drawable pixels
  int height_ = 0;
  float pixelsPerUnit_ = 1.0f;  // drawable pixels per window unit (mouse positions)
  bool quitRequested_ = false;
  bool paused_ = false;
  bool focused_ = true;
  long long activeFinger_ = -1;
};

}  // namespace engine
