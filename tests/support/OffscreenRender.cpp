/*
 * Renders test frames on a GL window and device made once, on first use, and kept for the whole
 * process. A failure is kept as well: its reason is stored and later calls do not try again. Tests
 * ask for availability first, then build a frame and read a pixel back.
 */
#include "support/OffscreenRender.h"

#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>

namespace testing_support {
namespace {

struct Shared {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::RenderDevice> device;
  std::string reason;
};

// Never torn down: Mesa's EGL teardown at exit leaks, which the leak checker would report.
Shared& Get() {
  static Shared& shared = *new Shared([] {
    Shared made;
    auto opened = engine::Window::Open({OffscreenRender::kSize, OffscreenRender::kSize, true, "tests"});
    if (!opened.window) {
      made.reason = "no offscreen GL ES 3.0 context on this machine: " + opened.error;
      return made;
    }
    made.window = std::move(opened.window);
    made.device = engine::CreateGlRenderDevice(engine::GlSurface::Offscreen);
    // The window is kept in this case, but Available() goes by the device and so reports false.
    if (!made.device) made.reason = "the GL render device did not build its shaders";
    return made;
  }());
  return shared;
}

}  // namespace

bool OffscreenRender::Available() { return Get().device != nullptr; }
const std::string& OffscreenRender::Reason() { return Get().reason; }
engine::Window& OffscreenRender::Window() { return *Get().window; }
// Needs Available() to be true; without a device this would dereference null.
engine::RenderDevice& OffscreenRender::Device() { return *Get().device; }

engine::RenderFrame OffscreenRender::Frame() {
  engine::RenderFrame frame;
  frame.width = kSize;
  frame.height = kSize;
  engine::CameraView camera;
  camera.view = glm::lookAt(glm::vec3(0.0f, 0.0f, 5.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  camera.background = engine::Color::Black();
  frame.cameras.push_back(camera);
  frame.lighting.lightDirection = glm::vec3(0.0f, 0.0f, -1.0f);
  return frame;
}

engine::Color OffscreenRender::CentreOf(const engine::RenderFrame& frame) {
  Device().Render(frame);
  // Pixel (32, 32) of 64 by 64: with an even size no pixel sits exactly in the middle.
  return Device().ReadLastFrame().At(kSize / 2, kSize / 2);
}

// The weights add up to 1, so white gives 1, pure green 0.587 and pure blue 0.114.
float Brightness(const engine::Color& color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

// Each channel must be within the tolerance by itself; a large error in one is not averaged away.
bool Near(const engine::Color& a, const engine::Color& b, float tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

}  // namespace testing_support
