#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#else
#include <epoxy/gl.h>
#endif

#include <cstdlib>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "engine/platform/AppIdentity.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {

struct Window::Handles {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Handles() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
  }
};

namespace {

// Drivers that can never show a window: the offscreen one is chosen by --offscreen only.
bool IsDisplayless(const std::string& driver) {
  return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
  return text;
}

#if defined(__SANITIZE_ADDRESS__)
// Mesa unloads its DRI driver at exit before the leak checker runs, so the driver's live memory looks
// leaked from an unknown module. Keeping the driver mapped leaves that memory reachable.
void KeepGraphicsDriverLoaded() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so")) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepGraphicsDriverLoaded() {}
#endif

// The video subsystem stays up for the life of the process once started: Mesa leaks when its EGL
// display is torn down, and tests open many windows.
bool StartVideo(const std::string& driver) {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
    const char* current = SDL_GetCurrentVideoDriver();
    if (current && driver == current) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// The drivers that show a window: the one SDL_VIDEODRIVER names, else every display driver built in.
std::vector<std::string> DisplayDrivers() {
  if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return {chosen};
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string name = SDL_GetVideoDriver(i);
    if (!IsDisplayless(name)) drivers.push_back(name);
  }
  return drivers;
}

struct Opened {
  std::unique_ptr<Window::Handles> handles;
  std::string error;
};

#if defined(__EMSCRIPTEN__)
// The page sizes the canvas in CSS pixels; the window takes that size and draws at the device's
// pixel ratio. WebGL2 is GL ES 3.0, so any context made is recent enough.
constexpr Uint32 kPlatformFlags = SDL_WINDOW_ALLOW_HIGHDPI;
bool IsGlEs3() { return true; }
WindowSettings SizedForPlatform(WindowSettings settings) {
  double width = 0.0;
  double height = 0.0;
  if (emscripten_get_element_css_size("#canvas", &width, &height) == EMSCRIPTEN_RESULT_SUCCESS && width > 0.0) {
    settings.width = static_cast<int>(width);
    settings.height = static_cast<int>(height);
  }
  return settings;
}
#else
constexpr Uint32 kPlatformFlags = 0;
bool IsGlEs3() { return !epoxy_is_desktop_gl() && epoxy_gl_version() >= 30; }
WindowSettings SizedForPlatform(WindowSettings settings) { return settings; }
#endif

Opened OpenOn(const std::string& driver, const WindowSettings& asked) {
  const WindowSettings settings = SizedForPlatform(asked);
  if (!StartVideo(driver)) return {nullptr, "Cannot start the '" + driver + "' video driver: " + SDL_GetError()};
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Offscreen frames are drawn straight into the surface, which so needs a depth buffer as fine
  // as the one the render device makes for a window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  auto handles = std::make_unique<Window::Handles>();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | kPlatformFlags;
  const std::string& title = settings.title.empty() ? AppIdentity::Current().name : settings.title;
  handles->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                     settings.height, flags);
  if (!handles->window) {
    return {nullptr, "Cannot open a window with the '" + driver + "' video driver: " + SDL_GetError()};
  }
  handles->context = SDL_GL_CreateContext(handles->window);
  if (!handles->context || !IsGlEs3()) {
    return {nullptr, "Cannot create an OpenGL ES 3.0 context with the '" + driver + "' video driver: " +
                         (handles->context ? "the driver offers an older version" : SDL_GetError())};
  }
  SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
  KeepGraphicsDriverLoaded();
  return {std::move(handles), {}};
}

}  // namespace

Window::OpenResult Window::Open(const WindowSettings& settings) {
  if (settings.offscreen) {
    Opened opened = OpenOn("offscreen", settings);
    if (!opened.handles) return {nullptr, opened.error};
    return {std::unique_ptr<Window>(new Window(std::move(opened.handles), "offscreen")), {}};
  }
  std::vector<std::string> tried;
  for (const std::string& driver : DisplayDrivers()) {
    if (IsDisplayless(driver)) {
      tried.push_back(driver + ": no display");
      continue;
    }
    // Without a compositor to talk to, the Wayland client library only prints its own complaint.
    if (driver == "wayland" && std::getenv("WAYLAND_DISPLAY") == nullptr) {
      tried.push_back("wayland: WAYLAND_DISPLAY is not set");
      continue;
    }
    Opened opened = OpenOn(driver, settings);
    if (opened.handles) return {std::unique_ptr<Window>(new Window(std::move(opened.handles), driver)), {}};
    tried.push_back(opened.error);
  }
  return {nullptr, "No display found (" + (tried.empty() ? std::string("no video driver") : Joined(tried)) +
                       "); run with --offscreen or --headless"};
}

Window::Window(std::unique_ptr<Handles> handles, std::string driver)
    : handles_(std::move(handles)), driver_(std::move(driver)) {
  Screen::SetMultiTouchEnabled(false);
  UpdateSize();
}

Window::~Window() = default;

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(&event);
}

void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(handles_->window, &width_, &height_);
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(handles_->window, &windowWidth, &windowHeight);
  // Mouse positions come in window units, which a high-density screen draws with several pixels.
  pixelsPerUnit_ = windowWidth > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth) : 1.0f;
  Screen::SetSize(width_, height_);
}

glm::vec2 Window::FromDrawable(float x, float yFromTop) const { return {x, static_cast<float>(height_ - 1) - yFromTop}; }

void Window::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  PauseChanged.Raise(paused);
}

void Window::SetFocused(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  FocusChanged.Raise(focused);
}

void Window::HandleEvent(const void* raw) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      Quit.Raise();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetFocused(false);
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: SetFocused(false); break;
        // Not every window manager takes the focus away from a minimised window; a browser page
        // reports being hidden (another tab, the phone's home screen) as hidden.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetFocused(false);
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                    : -1;
      const glm::vec2 position = ToPointer(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        Input::PointerDown(position, button);
      } else {
        Input::PointerUp(position, button);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::PointerMove(ToPointer(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Multi-touch is off: the first finger down is the pointer until it lifts.
      const long long finger = static_cast<long long>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN && activeFinger_ < 0) activeFinger_ = finger;
      if (finger != activeFinger_) break;
      // Finger positions are fractions of the window.
      const glm::vec2 position = FromDrawable(event.tfinger.x * static_cast<float>(width_),
                                              event.tfinger.y * static_cast<float>(height_));
      if (event.type == SDL_FINGERDOWN) Input::PointerDown(position);
      if (event.type == SDL_FINGERMOTION) Input::PointerMove(position);
      if (event.type == SDL_FINGERUP) {
        Input::PointerUp(position);
        activeFinger_ = -1;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
